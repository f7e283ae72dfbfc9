// CFileDialog driven by the scripted user: plain open and save dialogs, and a directory chooser
// on a template of its own that takes the directory on OK through its message map.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "afx/file_dialog.h"
#include "afx_test_support.h"
#include "directory_chooser_template.h"
#include "scratch_directory.h"
#include "script_checks.h"
#include "win/files.h"
#include "win/paths.h"

namespace {

namespace script = layer::script;

constexpr WORD kDirectoryTemplate = testsupport::kDirectoryChooserTemplate;
constexpr int kStatus = testsupport::kDirectoryChooserStatus;

const layer::DialogTemplate kDialogs[] = {testsupport::kDirectoryChooser};
const layer::ResourceTable kResources{.dialogs = kDialogs};
const layer::ModuleResources resources{kResources};

void Touch(const std::string& path) { std::ofstream(path) << "x"; }

std::string TextOf(HWND dialog, int id) {
    char text[260] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

std::vector<std::string> ListItems(HWND dialog, int id) {
    std::vector<std::string> items;
    for (LRESULT i = 0; i < SendDlgItemMessage(dialog, id, LB_GETCOUNT, 0, 0); ++i) {
        char text[260] = {};
        SendDlgItemMessage(dialog, id, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        items.push_back(text);
    }
    return items;
}

class FileDialogObjects : public testing::Test {
protected:
    void SetUp() override {
        root = testsupport::MakeScratchDirectory("wg-filedialog");
        std::filesystem::create_directories(root + "/site");
        std::filesystem::create_directories(root + "/empty");
        Touch(root + "/site/WGSTATUS.FIL");
        Touch(root + "/notes.txt");
        Touch(root + "/plan.doc");
        ASSERT_TRUE(layer::SetCurrentDirectory(root));
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    std::string root;
};

TEST_F(FileDialogObjects, OpenTakesTheFilterAndTheDefaultExtension) {
    CFileDialog dlg(TRUE, "txt", nullptr, OFN_HIDEREADONLY, "Text File (*.txt) | *.txt | All Files (*.*) | *.* ||");
    script::ExpectFileDialog()
        .Inspect("only text files",
                 [](HWND dialog) {
                     EXPECT_EQ(ListItems(dialog, lst1), std::vector<std::string>{"notes.txt"});
                     EXPECT_EQ(SendDlgItemMessage(dialog, cmb1, CB_GETCOUNT, 0, 0), 2);
                     EXPECT_EQ(TextOf(dialog, edt1), "*.txt");
                 })
        .Type(edt1, "notes")
        .Click(IDOK);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_SCRIPT_DONE();
    EXPECT_STREQ(dlg.GetPathName(), (root + "/notes.txt").c_str());
    EXPECT_STREQ(dlg.GetFileName(), "notes.txt");
    EXPECT_STREQ(dlg.GetFileExt(), "txt");
    EXPECT_STREQ(dlg.GetFileTitle(), "notes");
    EXPECT_FALSE(dlg.GetReadOnlyPref());
    EXPECT_FALSE(dlg.m_hWnd) << "the object lets go of the window";
}

TEST_F(FileDialogObjects, CancelGivesIdCancel) {
    CFileDialog dlg(TRUE);
    script::ExpectFileDialog().Click(IDCANCEL);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_SCRIPT_DONE();
    EXPECT_STREQ(dlg.GetPathName(), "");
}

TEST_F(FileDialogObjects, SaveAsksBeforeReplacingAFile) {
    CFileDialog dlg(FALSE, "txt", "notes.txt");
    script::ExpectFileDialog()
        .Inspect("the given name", [](HWND dialog) { EXPECT_EQ(TextOf(dialog, edt1), "notes.txt"); })
        .Click(IDOK)
        .Inspect("No keeps the dialog open", [](HWND dialog) { EXPECT_TRUE(IsWindowVisible(dialog)); })
        .Click(IDOK);
    const std::string question = root + "/notes.txt already exists.\nDo you want to replace it?";
    script::ExpectBox(question).Then(script::Answer(IDNO));
    script::ExpectBox(question).Then(script::Answer(IDYES));
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_SCRIPT_DONE();
    EXPECT_STREQ(dlg.GetPathName(), (root + "/notes.txt").c_str());
}

// Refuses the first name it is given and keeps the selections it hears of.
class CPickyFileDialog : public CFileDialog {
public:
    CPickyFileDialog() : CFileDialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST) {}
    int refusals = 0;
    std::vector<std::pair<UINT, UINT>> selections;

protected:
    BOOL OnFileNameOK() override {
        if (refusals > 0) return FALSE;
        ++refusals;
        return TRUE;
    }
    void OnLBSelChangedNotify(UINT nIDBox, UINT iCurSel, UINT) override { selections.emplace_back(nIDBox, iCurSel); }
};

TEST_F(FileDialogObjects, OnFileNameOKCanRefuseAndSelectionsAreNotified) {
    CPickyFileDialog dlg;
    script::ExpectFileDialog()
        .Then(script::SelectItemText(lst1, "plan.doc"))
        .Click(IDOK)
        .Inspect("refused once", [&](HWND dialog) {
            EXPECT_TRUE(IsWindowVisible(dialog));
            EXPECT_EQ(dlg.refusals, 1);
        })
        .Click(IDOK);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_SCRIPT_DONE();
    EXPECT_STREQ(dlg.GetFileName(), "plan.doc");
    EXPECT_EQ(dlg.selections, (std::vector<std::pair<UINT, UINT>>{{lst1, 1}}));
}

// A directory chooser as a workgroup program has one: an Open dialog on template 1536 that shows
// whether the current directory holds a site, and ends on OK with the directory.
class CDirectoryChooser : public CFileDialog {
public:
    CDirectoryChooser(LPCSTR title, const std::string& initial, bool mustHoldFiles)
        : CFileDialog(TRUE), m_initial(initial), m_mustHoldFiles(mustHoldFiles) {
        m_ofn.Flags = OFN_ENABLETEMPLATE | OFN_NOTESTFILECREATE;
        m_ofn.hInstance = resources.instance();
        m_ofn.lpTemplateName = MAKEINTRESOURCE(kDirectoryTemplate);
        m_ofn.lpstrInitialDir = m_initial.c_str();
        m_ofn.lpstrTitle = title;
    }

    std::string m_path;
    bool m_hasFiles = false;
    int inits = 0;
    int directoryDoubleClicks = 0;
    int closeUps = 0;
    int oks = 0;

    BOOL OnInitDialog() override {
        CFileDialog::OnInitDialog();
        ++inits;
        ReadPath();
        return TRUE;
    }

protected:
    void OnOK() override {
        ++oks;
        HWND focus = ::GetFocus();
        bool inList = focus == ::GetDlgItem(m_hWnd, lst2);
        bool inDrives = focus == ::GetDlgItem(m_hWnd, cmb2);
        if ((m_mustHoldFiles && !m_hasFiles) || inList || inDrives) {
            CFileDialog::OnOK();
            if (inList) PostDirectoryDoubleClick();
            return;
        }
        if (m_path.back() != '/') m_path += '/';
        EndDialog(IDOK);
    }
    void OnDirectoryDoubleClick() {
        ++directoryDoubleClicks;
        Default();
        ReadPath();
    }
    void OnDrivesCloseUp() {
        ++closeUps;
        Default();
        PostDirectoryDoubleClick();
    }

    DECLARE_MESSAGE_MAP()

private:
    void ReadPath() {
        char path[256] = {};
        _getcwd(path, sizeof path);
        m_path = path;
        struct stat st {};
        m_hasFiles = stat(layer::MapPath((m_path + "/wgstatus.fil").c_str()).c_str(), &st) == 0;
        SetDlgItemText(kStatus, m_hasFiles ? "Directory contains workgroup files."
                                           : "Directory does not contain workgroup files.");
    }
    void PostDirectoryDoubleClick() {
        PostMessage(WM_COMMAND, lst2, MAKELPARAM(HandleWord(::GetDlgItem(m_hWnd, lst2)), LBN_DBLCLK));
    }

    std::string m_initial;
    bool m_mustHoldFiles;
};

BEGIN_MESSAGE_MAP(CDirectoryChooser, CFileDialog)
    ON_LBN_DBLCLK(lst2, OnDirectoryDoubleClick)
    ON_CBN_CLOSEUP(cmb2, OnDrivesCloseUp)
END_MESSAGE_MAP()

TEST_F(FileDialogObjects, DirectoryChooserSeesItsMessagesAndTakesTheDirectoryOnOk) {
    CDirectoryChooser dlg("Locate Group Files", "", true);
    ASSERT_EQ(dlg.m_ofn.Flags, 0x00010040u);
    script::Expectation& e = script::ExpectFileDialog();
    e.templateId = kDirectoryTemplate;
    e.caption = "Locate Group Files";
    e.Inspect("opened on the current directory",
             [&](HWND dialog) {
                 EXPECT_EQ(dlg.inits, 1);
                 EXPECT_EQ(dlg.m_path, root);
                 EXPECT_EQ(TextOf(dialog, kStatus), "Directory does not contain workgroup files.");
                 EXPECT_EQ(ListItems(dialog, lst2), (std::vector<std::string>{"[..]", "[empty]", "[site]"}));
             })
        .Click(IDOK)
        .Inspect("no site here: OK only goes to the common dialog",
                 [&](HWND dialog) {
                     EXPECT_TRUE(IsWindowVisible(dialog));
                     EXPECT_EQ(dlg.oks, 1);
                 })
        .Then(script::DoubleClickItem(lst2, 2))
        .Inspect("in the site",
                 [&](HWND dialog) {
                     EXPECT_EQ(dlg.directoryDoubleClicks, 1);
                     EXPECT_EQ(dlg.m_path, root + "/site");
                     EXPECT_EQ(TextOf(dialog, kStatus), "Directory contains workgroup files.");
                 })
        .Then(script::DropDownPick(cmb2, "/"))
        .Inspect("the drive box posts a double click that reads the directory again",
                 [&](HWND) {
                     EXPECT_EQ(dlg.closeUps, 1);
                     EXPECT_EQ(dlg.directoryDoubleClicks, 2);
                     EXPECT_EQ(dlg.m_path, root + "/site");
                 })
        .Then(script::SelectItemText(lst2, "[..]"))
        .Key(VK_RETURN)
        .Inspect("OK in the list opens the selection, then reads it",
                 [&](HWND dialog) {
                     EXPECT_EQ(dlg.oks, 2);
                     EXPECT_EQ(dlg.directoryDoubleClicks, 3);
                     EXPECT_EQ(dlg.m_path, root);
                     EXPECT_EQ(TextOf(dialog, kStatus), "Directory does not contain workgroup files.");
                 })
        .Then(script::DoubleClickItem(lst2, 2))
        .Click(IDOK);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(dlg.m_path, root + "/site/");
    EXPECT_EQ(dlg.inits, 1);
    EXPECT_EQ(layer::CurrentDirectory(), root + "/site") << "the chooser leaves the layer in the chosen directory";
    EXPECT_STREQ(dlg.GetPathName(), "");
}

TEST_F(FileDialogObjects, DirectoryChooserStartsInTheInitialDirectoryAndAnyDirectoryWillDo) {
    CDirectoryChooser dlg("Create Group Files", root + "/EMPTY", false);
    ASSERT_TRUE(layer::SetCurrentDirectory("/"));
    script::ExpectFileDialog()
        .Inspect("in the initial directory", [&](HWND) { EXPECT_EQ(dlg.m_path, root + "/empty"); })
        .Click(IDOK);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(dlg.m_path, root + "/empty/");
}

}  // namespace
