// The common file dialogs on a scratch directory, driven by the scripted user.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "file_contents.h"
#include "scratch_directory.h"
#include "directory_chooser_template.h"
#include "script_checks.h"
#include "win/commdlg.h"
#include "win/controls.h"
#include "win/dialogs.h"
#include "win/list_controls.h"
#include "win/paths.h"
#include "win/recorder.h"
#include "win/scripted_user.h"
#include "win/windows.h"

namespace {

namespace script = layer::script;

constexpr WORD kChooserTemplate = testsupport::kDirectoryChooserTemplate;
constexpr int kStatus = testsupport::kDirectoryChooserStatus;

const layer::DialogTemplate kDialogs[] = {testsupport::kDirectoryChooser};
const layer::ResourceTable kResources{.dialogs = kDialogs};
const layer::ModuleResources resources{kResources};

// An OPENFILENAME with its buffers; not copied, since the structure points into it.
struct Request {
    char file[260] = {};
    char title[64] = {};
    OPENFILENAME ofn;
    Request() {
        ofn.lStructSize = sizeof ofn;
        ofn.lpstrFile = file;
        ofn.nMaxFile = sizeof file;
        ofn.lpstrFileTitle = title;
        ofn.nMaxFileTitle = sizeof title;
    }
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;
};

std::string TextOf(HWND dialog, int id) {
    char text[260] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

std::vector<std::string> Items(HWND dialog, int id, UINT countMessage, UINT textMessage) {
    std::vector<std::string> items;
    LRESULT count = SendDlgItemMessage(dialog, id, countMessage, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char text[260] = {};
        SendDlgItemMessage(dialog, id, textMessage, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        items.push_back(text);
    }
    return items;
}

std::vector<std::string> ListItems(HWND dialog, int id) { return Items(dialog, id, LB_GETCOUNT, LB_GETTEXT); }
std::vector<std::string> ComboItems(HWND dialog, int id) { return Items(dialog, id, CB_GETCOUNT, CB_GETLBTEXT); }

using Names = std::vector<std::string>;

class FileDialogs : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"notes.txt", "B.LOG", "c.doc", "README", ".hidden"}) WriteFileBytes(dir / name, "x");
        for (const char* name : {"sub", "Alpha", "zeta", ".git"}) std::filesystem::create_directory(dir / name);
        WriteFileBytes(dir / "sub/inner.txt", "inner");
        ASSERT_TRUE(layer::SetCurrentDirectory(dir.path()));
    }

    ScratchDirectory dir;
};

TEST_F(FileDialogs, TypingAnExistingNameOpensIt) {
    Request r;
    r.ofn.lpstrFilter = "All Files (*.*)\0*.*\0";
    script::ExpectFileDialog()
        .Inspect("the current directory is shown",
                 [&](HWND dialog) {
                     char caption[32] = {};
                     GetWindowText(dialog, caption, sizeof caption);
                     EXPECT_STREQ(caption, "Open");
                     EXPECT_EQ(TextOf(dialog, stc1), dir.path());
                     EXPECT_EQ(TextOf(dialog, edt1), "*.*") << "an empty name shows the type's pattern";
                     EXPECT_EQ(ListItems(dialog, lst1), (Names{"B.LOG", "c.doc", "notes.txt", "README"}));
                     EXPECT_EQ(ListItems(dialog, lst2), (Names{"[..]", "[Alpha]", "[sub]", "[zeta]"}));
                     EXPECT_EQ(ComboItems(dialog, cmb2), (Names{"/"}));
                     EXPECT_EQ(ComboItems(dialog, cmb1), (Names{"All Files (*.*)"}));
                     EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, pshHelp))) << "no OFN_SHOWHELP";
                     EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, chx1)));
                 })
        .Type(edt1, "NOTES.TXT")
        .Click(IDOK);
    ASSERT_TRUE(GetOpenFileName(&r.ofn));
    EXPECT_SCRIPT_DONE();
    std::string expected = dir / "notes.txt";
    EXPECT_EQ(std::string(r.file), expected) << "the name is matched without regard to case";
    EXPECT_STREQ(r.title, "notes.txt");
    EXPECT_EQ(r.ofn.nFileOffset, expected.size() - 9);
    EXPECT_EQ(r.ofn.nFileExtension, expected.size() - 3);
    EXPECT_EQ(r.ofn.nFilterIndex, 1u);
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    std::vector<layer::RecordedEvent> shown = layer::RecordedOf("file dialog");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Open");
    EXPECT_EQ(shown[0].value, IDOK);
}

TEST_F(FileDialogs, CancelLeavesTheBufferAlone) {
    Request r;
    std::strcpy(r.file, "notes.txt");
    script::ExpectFileDialog()
        .Inspect("the initial name is in the field", [](HWND dialog) { EXPECT_EQ(TextOf(dialog, edt1), "notes.txt"); })
        .Click(IDCANCEL);
    EXPECT_FALSE(GetOpenFileName(&r.ofn));
    EXPECT_SCRIPT_DONE();
    EXPECT_STREQ(r.file, "notes.txt");
    EXPECT_EQ(CommDlgExtendedError(), 0u) << "a cancel is no error";
}

TEST_F(FileDialogs, DirectoryListMovesTheCurrentDirectoryUnlessNoChangeDir) {
    for (DWORD flags : {DWORD{0}, OFN_NOCHANGEDIR}) {
        SCOPED_TRACE(flags);
        ASSERT_TRUE(layer::SetCurrentDirectory(dir.path()));
        Request r;
        r.ofn.Flags = flags;
        script::ExpectFileDialog()
            .Then(script::DoubleClickItem(lst2, 2))
            .Inspect("inside sub",
                     [&](HWND dialog) {
                         EXPECT_EQ(TextOf(dialog, stc1), dir / "sub");
                         EXPECT_EQ(layer::CurrentDirectory(), dir / "sub") << "the layer's directory follows";
                         EXPECT_EQ(ListItems(dialog, lst1), (Names{"inner.txt"}));
                         EXPECT_EQ(ListItems(dialog, lst2), (Names{"[..]"}));
                     })
            .Then(script::DoubleClickItem(lst2, 0))
            .Inspect("back up", [&](HWND dialog) { EXPECT_EQ(TextOf(dialog, stc1), dir.path()); })
            .Then(script::SelectItemText(lst2, "[sub]"))
            .Key(VK_RETURN)  // OK with the focus in the directory list opens the selection
            .Inspect("inside sub again", [&](HWND dialog) { EXPECT_EQ(TextOf(dialog, stc1), dir / "sub"); })
            .Type(edt1, "inner.txt")
            .Click(IDOK);
        ASSERT_TRUE(GetOpenFileName(&r.ofn));
        EXPECT_SCRIPT_DONE();
        EXPECT_EQ(std::string(r.file), dir / "sub/inner.txt");
        EXPECT_EQ(layer::CurrentDirectory(), flags ? dir.path() : dir / "sub");
    }
}

TEST_F(FileDialogs, InitialDirectoryAndTitleAndADoubleClickedFile) {
    Request r;
    std::string initial = dir / "SUB";
    r.ofn.lpstrInitialDir = initial.c_str();
    r.ofn.lpstrTitle = "Attach";
    script::Expectation& e = script::ExpectFileDialog();
    e.caption = "Attach";
    e.Inspect("starts in the initial directory", [&](HWND dialog) { EXPECT_EQ(TextOf(dialog, stc1), dir / "sub"); })
        .Then(script::DoubleClickItem(lst1, 0));  // a double click on a file chooses it
    ASSERT_TRUE(GetOpenFileName(&r.ofn));
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(std::string(r.file), dir / "sub/inner.txt");
    EXPECT_STREQ(r.title, "inner.txt");
}

TEST_F(FileDialogs, FileListGoesByThePatternOfTheType) {
    struct Case {
        const char* pattern;
        Names files;
    };
    const Case cases[] = {
        {"*.txt;*.log", {"B.LOG", "notes.txt"}},
        {"*.*", {"B.LOG", "c.doc", "notes.txt", "README"}},
        {"README.*", {"README"}},
        {"?.doc", {"c.doc"}},
        {" *.DOC ", {"c.doc"}},
        {"*.none", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        Request r;
        std::string filter = std::string("Chosen") + '\0' + c.pattern + '\0' + "All Files (*.*)" + '\0' + "*.*" + '\0';
        r.ofn.lpstrFilter = filter.c_str();
        script::ExpectFileDialog()
            .Inspect("the first type", [&](HWND dialog) { EXPECT_EQ(ListItems(dialog, lst1), c.files); })
            .Then(script::DropDownPick(cmb1, "All Files (*.*)"))
            .Inspect("all files",
                     [&](HWND dialog) {
                         EXPECT_EQ(ListItems(dialog, lst1), (Names{"B.LOG", "c.doc", "notes.txt", "README"}));
                         EXPECT_EQ(TextOf(dialog, edt1), "*.*");
                     })
            .Type(edt1, "*.log")  // a typed pattern lists by itself
            .Click(IDOK)
            .Inspect("typed pattern", [&](HWND dialog) { EXPECT_EQ(ListItems(dialog, lst1), (Names{"B.LOG"})); })
            .Type(edt1, "c.doc")
            .Click(IDOK);
        ASSERT_TRUE(GetOpenFileName(&r.ofn));
        EXPECT_SCRIPT_DONE();
        EXPECT_EQ(r.ofn.nFilterIndex, 2u) << "the type chosen last";
    }
}

TEST_F(FileDialogs, ChecksRefuseWithTheirBoxAndTheDialogStaysOpen) {
    struct Case {
        bool save;
        DWORD flags;
        const char* typed;
        std::string box;
        UINT boxFlags;
    };
    const Case cases[] = {
        {false, OFN_FILEMUSTEXIST, "missing.txt",
         dir / "missing.txt" + "\nFile not found.\nPlease verify the correct file name was given.",
         MB_OK | MB_ICONEXCLAMATION},
        {false, OFN_PATHMUSTEXIST, "nodir/x.txt",
         dir / "nodir/x.txt" + "\nPath not found.\nPlease verify the correct path was given.",
         MB_OK | MB_ICONEXCLAMATION},
        {true, OFN_PATHMUSTEXIST, "nodir\\x.txt",
         dir / "nodir/x.txt" + "\nPath not found.\nPlease verify the correct path was given.",
         MB_OK | MB_ICONEXCLAMATION},
        {false, 0, "nodir/*.txt", dir / "nodir" + "\nPath not found.\nPlease verify the correct path was given.",
         MB_OK | MB_ICONEXCLAMATION},
        {false, 0, "nodir/", dir / "nodir/" + "\nPath not found.\nPlease verify the correct path was given.",
         MB_OK | MB_ICONEXCLAMATION},
        {false, OFN_CREATEPROMPT, "new.txt", dir / "new.txt" + "\nThis file does not exist.\nCreate the file?",
         MB_YESNO | MB_ICONQUESTION},
        {true, OFN_OVERWRITEPROMPT, "c.doc", dir / "c.doc" + " already exists.\nDo you want to replace it?",
         MB_YESNO | MB_ICONEXCLAMATION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Request r;
        r.ofn.Flags = c.flags;
        script::ExpectFileDialog()
            .Type(edt1, c.typed)
            .Click(IDOK)
            .Inspect("still open", [](HWND dialog) { EXPECT_TRUE(IsWindowVisible(dialog)); })
            .Type(edt1, "notes.txt")
            .Click(IDOK);
        bool yesNo = (c.boxFlags & MB_TYPEMASK) == MB_YESNO;
        script::ExpectBox(c.box).Then(script::Answer(yesNo ? IDNO : IDOK));
        if (c.save && (c.flags & OFN_OVERWRITEPROMPT))
            script::ExpectBox(dir / "notes.txt" + " already exists.\nDo you want to replace it?")
                .Then(script::Answer(IDYES));
        ASSERT_TRUE(c.save ? GetSaveFileName(&r.ofn) : GetOpenFileName(&r.ofn));
        EXPECT_SCRIPT_DONE();
        EXPECT_EQ(std::string(r.file), dir / "notes.txt");
        std::vector<layer::RecordedEvent> boxes = layer::RecordedOf("box");
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes[0].flags, c.boxFlags);
        EXPECT_EQ(boxes[0].caption, c.save ? "Save As" : "Open");
        layer::ClearRecording();
    }
}

TEST_F(FileDialogs, NamesNotCheckedWithoutTheirFlags) {
    struct Case {
        bool save;
        const char* typed;
        const char* defExt;
        std::string path;
        bool extensionDifferent;
    };
    const Case cases[] = {
        {false, "missing.txt", nullptr, dir / "missing.txt", false},
        {true, "c.doc", nullptr, dir / "c.doc", false},
        {true, "report", "txt", dir / "report.txt", false},
        {true, "report.doc", "txt", dir / "report.doc", true},
        {false, "sub/../notes.txt", nullptr, dir / "notes.txt", false},
        {false, "nodir\\y.txt", nullptr, dir / "nodir/y.txt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Request r;
        r.ofn.lpstrDefExt = c.defExt;
        script::ExpectFileDialog().Type(edt1, c.typed).Click(IDOK);
        ASSERT_TRUE(c.save ? GetSaveFileName(&r.ofn) : GetOpenFileName(&r.ofn));
        EXPECT_SCRIPT_DONE();
        EXPECT_EQ(std::string(r.file), c.path);
        EXPECT_EQ((r.ofn.Flags & OFN_EXTENSIONDIFFERENT) != 0, c.extensionDifferent);
    }
}

TEST_F(FileDialogs, OverwritePromptAnsweredYesSaves) {
    Request r;
    r.ofn.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
    script::ExpectFileDialog()
        .Inspect("save dialog", [](HWND dialog) {
            char caption[32] = {};
            GetWindowText(dialog, caption, sizeof caption);
            EXPECT_STREQ(caption, "Save As");
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, chx1)));
        })
        .Type(edt1, "b.log")
        .Click(IDOK);
    script::ExpectBox(dir / "B.LOG" + " already exists.\nDo you want to replace it?").Then(script::Answer(IDYES));
    ASSERT_TRUE(GetSaveFileName(&r.ofn));
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(std::string(r.file), dir / "B.LOG");
}

TEST_F(FileDialogs, ReadOnlyBoxComesBackInTheFlags) {
    Request r;
    r.ofn.Flags = OFN_READONLY;
    script::ExpectFileDialog()
        .Inspect("checked at first", [](HWND dialog) { EXPECT_EQ(IsDlgButtonChecked(dialog, chx1), 1u); })
        .Click(chx1)
        .Type(edt1, "notes.txt")
        .Click(IDOK);
    ASSERT_TRUE(GetOpenFileName(&r.ofn));
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(r.ofn.Flags & OFN_READONLY, 0u);
}

TEST_F(FileDialogs, BufferTooSmallEndsWithItsErrorAndTheSizeNeeded) {
    Request r;
    r.ofn.nMaxFile = 10;
    script::ExpectFileDialog().Type(edt1, "notes.txt").Click(IDOK);
    EXPECT_FALSE(GetOpenFileName(&r.ofn));
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(CommDlgExtendedError(), FNERR_BUFFERTOOSMALL);
    WORD needed = 0;
    std::memcpy(&needed, r.file, sizeof needed);
    EXPECT_EQ(needed, (dir / "notes.txt").size() + 1);
}

TEST_F(FileDialogs, OddButUsableRequestsStillWork) {
    struct Case {
        const char* what;
        std::string filter;
        DWORD filterIndex;
        DWORD titleSize;
        Names files;
        std::string title;
    };
    const Case cases[] = {
        {"a type without its pattern lists everything", std::string("Only a description") + '\0', 1, 64,
         {"B.LOG", "c.doc", "notes.txt", "README"}, "notes.txt"},
        {"a type index past the end is the first type", std::string("Docs") + '\0' + "*.doc" + '\0', 7, 64, {"c.doc"},
         "notes.txt"},
        {"a short title buffer cuts the name", std::string("All") + '\0' + "*.*" + '\0', 0, 4,
         {"B.LOG", "c.doc", "notes.txt", "README"}, "not"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Request r;
        r.ofn.lpstrFilter = c.filter.c_str();
        r.ofn.nFilterIndex = c.filterIndex;
        r.ofn.nMaxFileTitle = c.titleSize;
        script::ExpectFileDialog()
            .Inspect("files listed", [&](HWND dialog) { EXPECT_EQ(ListItems(dialog, lst1), c.files); })
            .Type(edt1, "notes.txt")
            .Click(IDOK);
        ASSERT_TRUE(GetOpenFileName(&r.ofn));
        EXPECT_SCRIPT_DONE();
        EXPECT_EQ(std::string(r.file), dir / "notes.txt");
        EXPECT_EQ(std::string(r.title), c.title);
        EXPECT_EQ(r.ofn.nFilterIndex, 1u);
    }
}

TEST_F(FileDialogs, BadRequestsFailWithoutADialog) {
    struct Case {
        const char* what;
        void (*spoil)(OPENFILENAME&);
        DWORD error;
    };
    const Case cases[] = {
        {"size", [](OPENFILENAME& o) { o.lStructSize = 12; }, CDERR_STRUCTSIZE},
        {"no buffer", [](OPENFILENAME& o) { o.lpstrFile = nullptr; }, FNERR_INVALIDFILENAME},
        {"hook flag without hook", [](OPENFILENAME& o) { o.Flags = OFN_ENABLEHOOK; }, CDERR_NOHOOK},
        {"template without instance", [](OPENFILENAME& o) { o.Flags = OFN_ENABLETEMPLATE; }, CDERR_NOHINSTANCE},
        {"missing template",
         [](OPENFILENAME& o) {
             o.Flags = OFN_ENABLETEMPLATE;
             o.hInstance = resources.instance();
             o.lpTemplateName = MAKEINTRESOURCE(999);
         },
         CDERR_FINDRESFAILURE},
        {"template handle", [](OPENFILENAME& o) { o.Flags = OFN_ENABLETEMPLATEHANDLE; }, CDERR_NOTEMPLATE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Request r;
        c.spoil(r.ofn);
        EXPECT_FALSE(GetOpenFileName(&r.ofn));
        EXPECT_EQ(CommDlgExtendedError(), c.error);
        EXPECT_SCRIPT_DONE();  // no modal came up
    }
    EXPECT_FALSE(GetOpenFileName(nullptr));
    EXPECT_EQ(CommDlgExtendedError(), CDERR_INITIALIZATION);
}

TEST_F(FileDialogs, UnexpectedFileDialogIsCancelledAndReported) {
    Request r;
    EXPECT_FALSE(GetOpenFileName(&r.ofn));
    ASSERT_EQ(script::Failures().size(), 1u);
    EXPECT_NE(script::Failures()[0].find("unexpected file dialog caption \"Open\""), std::string::npos)
        << script::Failures()[0];
    script::Clear();
}

// --- a hook, as a directory chooser uses one --------------------------------------------------

struct HookLog {
    std::vector<UINT> commands;  // WM_COMMAND ids and notifications, MAKELONG(id, code)
    std::string directoryAtInit;
    LPARAM initParam = 0;
    std::string chosen;
    int fileOkCalls = 0;
    bool vetoFirstFileOk = false;
    std::vector<std::pair<WPARAM, LPARAM>> selections;
};
HookLog g_hook;

// Takes the current directory on OK unless the directory list has the focus.
UINT CALLBACK ChooserHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            g_hook.directoryAtInit = layer::CurrentDirectory();
            g_hook.initParam = lParam;
            SetDlgItemText(dialog, kStatus, "ready");
            return TRUE;
        case WM_COMMAND:
            g_hook.commands.push_back(MAKELONG(LOWORD(wParam), HIWORD(lParam)));
            if (LOWORD(wParam) == IDOK && GetFocus() != GetDlgItem(dialog, lst2)) {
                g_hook.chosen = layer::CurrentDirectory();
                EndDialog(dialog, IDOK);
                return TRUE;
            }
            return FALSE;
        default: return FALSE;
    }
}

UINT CALLBACK FileOkHook(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == FILEOKMSG) return ++g_hook.fileOkCalls == 1 && g_hook.vetoFirstFileOk;
    if (message == LBSELCHMSG) g_hook.selections.emplace_back(wParam, lParam);
    return FALSE;
}

class FileDialogHooks : public FileDialogs {
protected:
    void SetUp() override {
        FileDialogs::SetUp();
        g_hook = HookLog{};
    }
};

TEST_F(FileDialogHooks, DirectoryChooserTakesTheDirectoryOnOkWithoutAName) {
    Request r;
    std::string initial = dir.path();
    r.ofn.Flags = OFN_ENABLETEMPLATE | OFN_NOTESTFILECREATE | OFN_ENABLEHOOK;
    ASSERT_EQ(r.ofn.Flags, 0x00010060u);
    r.ofn.hInstance = resources.instance();
    r.ofn.lpTemplateName = MAKEINTRESOURCE(kChooserTemplate);
    r.ofn.lpstrInitialDir = initial.c_str();
    r.ofn.lpstrTitle = "Locate Group Files";
    r.ofn.lpfnHook = ChooserHook;
    ASSERT_TRUE(layer::SetCurrentDirectory("/"));
    script::Expectation& e = script::ExpectFileDialog();
    e.templateId = kChooserTemplate;
    e.caption = "Locate Group Files";
    e.Inspect("hidden controls work as visible ones",
              [&](HWND dialog) {
                  EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, edt1)));
                  EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, chx1))) << "shown without OFN_HIDEREADONLY";
                  EXPECT_EQ(ListItems(dialog, lst1), (Names{"B.LOG", "c.doc", "notes.txt", "README"}));
                  EXPECT_EQ(TextOf(dialog, kStatus), "ready");
              })
        .Then(script::SelectItemText(lst2, "[sub]"))
        .Key(VK_RETURN)  // the focus is in the list: the common dialog opens sub
        .Then(script::DropDownPick(cmb2, "/"))
        .Inspect("the drive keeps the directory", [&](HWND dialog) { EXPECT_EQ(TextOf(dialog, stc1), dir / "sub"); })
        .Click(IDOK);
    ASSERT_TRUE(GetOpenFileName(&r.ofn));
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(g_hook.directoryAtInit, dir.path()) << "the initial directory is current before the hook hears";
    EXPECT_EQ(g_hook.initParam, reinterpret_cast<LPARAM>(&r.ofn));
    EXPECT_EQ(g_hook.chosen, dir / "sub");
    EXPECT_STREQ(r.file, "") << "a hook that ends the dialog leaves the name alone";
    std::vector<UINT> expected{MAKELONG(lst2, LBN_SELCHANGE), MAKELONG(IDOK, BN_CLICKED),
                               MAKELONG(cmb2, CBN_SELENDOK), MAKELONG(cmb2, CBN_CLOSEUP), MAKELONG(IDOK, BN_CLICKED)};
    std::vector<UINT> seen;
    for (UINT c : g_hook.commands)
        if (LOWORD(c) == IDOK || HIWORD(c) == LBN_SELCHANGE || HIWORD(c) == CBN_CLOSEUP || HIWORD(c) == CBN_SELENDOK)
            seen.push_back(c);
    EXPECT_EQ(seen, expected);
}

TEST_F(FileDialogHooks, FileOkCanKeepTheDialogOpenAndSelectionsAreReported) {
    Request r;
    g_hook.vetoFirstFileOk = true;
    r.ofn.Flags = OFN_ENABLEHOOK;
    r.ofn.lpfnHook = FileOkHook;
    script::ExpectFileDialog()
        .Then(script::SelectItemText(lst1, "notes.txt"))
        .Inspect("the name follows the selection", [](HWND dialog) { EXPECT_EQ(TextOf(dialog, edt1), "notes.txt"); })
        .Click(IDOK)
        .Inspect("kept open by the hook", [](HWND dialog) { EXPECT_TRUE(IsWindowVisible(dialog)); })
        .Click(IDOK);
    ASSERT_TRUE(GetOpenFileName(&r.ofn));
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(g_hook.fileOkCalls, 2);
    EXPECT_EQ(std::string(r.file), dir / "notes.txt");
    ASSERT_EQ(g_hook.selections.size(), 1u);
    EXPECT_EQ(g_hook.selections[0].first, static_cast<WPARAM>(lst1));
    EXPECT_EQ(g_hook.selections[0].second, MAKELPARAM(2, CD_LBSELCHANGE));
}

}  // namespace
