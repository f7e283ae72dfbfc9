// CDialog driven by the scripted user: data exchange both ways, the length check with its box,
// notifications through the message map, control objects and owner-draw requests they take.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afx_test_support.h"
#include "script_checks.h"

namespace {

namespace script = layer::script;

constexpr WORD kEditDialog = 200;
constexpr int kName = 201;
constexpr int kCount = 202;
constexpr int kUrgent = 203;
constexpr int kFind = 204;
constexpr int kKinds = 205;
constexpr int kMembers = 206;

const layer::DialogTemplate kDialogs[] = {
    {kEditDialog, WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT, "Edit Workgroup", 10, 10, 200, 120, "MS Sans Serif", 8,
     {
         {kName, "edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 50, 6, 80, 12},
         {kCount, "edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 50, 22, 40, 12},
         {kUrgent, "button", "&Urgent", BS_AUTOCHECKBOX | WS_TABSTOP, 50, 38, 60, 10},
         {kFind, "button", "&Find...", BS_PUSHBUTTON | WS_TABSTOP, 140, 40, 50, 14},
         {kKinds, "combobox", "", CBS_DROPDOWNLIST | WS_TABSTOP, 50, 52, 80, 60},
         {kMembers, "listbox", "", LBS_OWNERDRAWFIXED | LBS_SORT | LBS_NOTIFY | WS_BORDER | WS_TABSTOP, 6, 70, 120, 40},
         {IDOK, "button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 140, 6, 50, 14},
         {IDCANCEL, "button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 140, 22, 50, 14},
     }},
};
const layer::StringResource kStrings[] = {{AFX_IDS_APP_TITLE, "Workgroup Administration"}};
const layer::ResourceTable kResources{.dialogs = kDialogs, .strings = kStrings};
const layer::ModuleResources resources{kResources};

struct Member {
    const char* name;
    int rank;
};

// A sorted owner-drawn list without strings: the list asks its owner, which hands the request to
// this object.
class CMemberList : public CListBox {
public:
    std::vector<std::string> drawn;
    int compared = 0;
    int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct) override {
        ++compared;
        auto* a = reinterpret_cast<const Member*>(lpCompareItemStruct->itemData1);
        auto* b = reinterpret_cast<const Member*>(lpCompareItemStruct->itemData2);
        return a->rank - b->rank;
    }
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override {
        drawn.push_back(reinterpret_cast<const Member*>(lpDrawItemStruct->itemData)->name);
    }
};

class CEditWorkgroupDlg : public CDialog {
public:
    CEditWorkgroupDlg() : CDialog(kEditDialog) {}

    CString m_name;
    int m_count = 0;
    int m_urgent = 0;
    int m_kind = 1;
    int m_finds = 0;
    int m_kindChanges = 0;
    CMemberList m_members;
    std::vector<Member> m_people = {{"Carol", 3}, {"Ann", 1}, {"Bob", 2}};

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, kName, m_name);
        DDV_MaxChars(pDX, m_name, 3);
        DDX_Text(pDX, kCount, m_count);
        DDX_Check(pDX, kUrgent, m_urgent);
        DDX_CBIndex(pDX, kKinds, m_kind);
        DDX_Control(pDX, kMembers, m_members);
    }
    BOOL OnInitDialog() override {
        CComboBox* kinds = GetDlgItemAs<CComboBox>(kKinds);
        for (const char* kind : {"Equipment", "Venue", "Other"}) kinds->AddString(kind);
        BOOL result = CDialog::OnInitDialog();
        for (Member& m : m_people) m_members.AddString(reinterpret_cast<LPCSTR>(&m));
        return result;
    }
    void OnFind() { ++m_finds; }
    void OnKindChange() { ++m_kindChanges; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CEditWorkgroupDlg, CDialog)
    ON_BN_CLICKED(kFind, OnFind)
    ON_CBN_SELCHANGE(kKinds, OnKindChange)
END_MESSAGE_MAP()

std::string TextOf(HWND dialog, int id) {
    char text[64] = {};
    ::GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

TEST(DialogTest, DoModalFillsTheControlsAndReadsThemBackOnOK) {
    CEditWorkgroupDlg dlg;
    dlg.m_name = "Old";
    dlg.m_count = 7;
    script::ExpectDialog(kEditDialog)
        .Inspect("the members fill the controls", [](HWND dialog) {
            EXPECT_EQ(TextOf(dialog, kName), "Old");
            EXPECT_EQ(TextOf(dialog, kCount), "7");
            EXPECT_EQ(TextOf(dialog, kKinds), "Venue");
        })
        .Type(kName, "Ann")
        .Type(kCount, "42")
        .Click(kUrgent)
        .Click(kFind)
        .Click(kFind)
        .Then(script::DropDownPick(kKinds, "Other"))
        .Click(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_SCRIPT_DONE();
    EXPECT_STREQ(dlg.m_name, "Ann");
    EXPECT_EQ(dlg.m_count, 42);
    EXPECT_EQ(dlg.m_urgent, 1);
    EXPECT_EQ(dlg.m_kind, 2);
    EXPECT_EQ(dlg.m_finds, 2) << "button clicks reach ON_BN_CLICKED";
    EXPECT_EQ(dlg.m_kindChanges, 1) << "the pick reaches ON_CBN_SELCHANGE";
    EXPECT_FALSE(dlg.m_hWnd) << "the object lets go of the window when it goes";
    EXPECT_FALSE(dlg.m_members.m_hWnd);
}

TEST(DialogTest, CancelReadsNothing) {
    CEditWorkgroupDlg dlg;
    dlg.m_name = "Old";
    script::ExpectDialog(kEditDialog).Type(kName, "New").Key(VK_ESCAPE);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_SCRIPT_DONE();
    EXPECT_STREQ(dlg.m_name, "Old");
}

TEST(DialogTest, MaxCharsLimitsTypingAndRefusesLongerTextWithABox) {
    CEditWorkgroupDlg dlg;
    script::ExpectDialog(kEditDialog)
        .Type(kName, "Annabel")
        .Inspect("typing stops at the limit", [](HWND dialog) { EXPECT_EQ(TextOf(dialog, kName), "Ann"); })
        .Then(script::Do("a program sets a longer text",
                         [](const script::ModalInfo& info) {
                             ::SetDlgItemText(info.window, kName, "Annabel");
                             return std::string();
                         }))
        .Click(IDOK)
        .Inspect("still open, the name field has the focus", [](HWND dialog) {
            EXPECT_TRUE(IsWindowVisible(dialog));
            EXPECT_EQ(::GetFocus(), ::GetDlgItem(dialog, kName));
        })
        .Type(kName, "Bo")
        .Click(IDOK);
    script::ExpectBox("Enter no more than 3 characters.").Then(script::Answer(IDOK));
    CWinApp app;  // the box's caption is the application's title
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_SCRIPT_DONE();
    EXPECT_STREQ(dlg.m_name, "Bo");
    std::vector<layer::RecordedEvent> boxes = layer::RecordedOf("box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Workgroup Administration");
    EXPECT_EQ(boxes[0].flags, MB_OK | MB_ICONEXCLAMATION);
}

TEST(DialogTest, ANumberFieldRefusesText) {
    CEditWorkgroupDlg dlg;
    script::ExpectDialog(kEditDialog).Type(kName, "Al").Type(kCount, "4x").Click(IDOK).Type(kCount, "-5").Click(IDOK);
    script::ExpectBox("Enter a whole number.").Then(script::Answer(IDOK));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(dlg.m_count, -5);
}

TEST(DialogTest, OwnerDrawRequestsReachTheControlObject) {
    CEditWorkgroupDlg dlg;
    script::ExpectDialog(kEditDialog)
        .Inspect("sorted through CompareItem, drawn through DrawItem", [&dlg](HWND dialog) {
            EXPECT_GT(dlg.m_members.compared, 0);
            ASSERT_EQ(dlg.m_members.GetCount(), 3);
            std::vector<std::string> order;
            for (int i = 0; i < 3; ++i) order.push_back(reinterpret_cast<const Member*>(dlg.m_members.GetItemData(i))->name);
            EXPECT_EQ(order, (std::vector<std::string>{"Ann", "Bob", "Carol"}));
            // The list painted its items through the owner when it first came up.
            EXPECT_EQ(dlg.m_members.drawn, (std::vector<std::string>{"Ann", "Bob", "Carol"}));
            dlg.m_members.drawn.clear();
            DRAWITEMSTRUCT draw;
            draw.CtlType = ODT_LISTBOX;
            draw.CtlID = kMembers;
            draw.itemID = 1;
            draw.itemAction = ODA_DRAWENTIRE;
            draw.hwndItem = ::GetDlgItem(dialog, kMembers);
            draw.itemData = dlg.m_members.GetItemData(1);
            EXPECT_EQ(::SendMessage(dialog, WM_DRAWITEM, kMembers, reinterpret_cast<LPARAM>(&draw)), TRUE);
            EXPECT_EQ(dlg.m_members.drawn, (std::vector<std::string>{"Bob"}));
        })
        .Click(IDCANCEL);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_SCRIPT_DONE();
}

TEST(DialogTest, AMissingTemplateFailsCleanly) {
    CDialog dlg(999);
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_FALSE(dlg.Create(999));
}

TEST(DialogTest, ModelessDialogLivesUntilItsOwnerDestroysIt) {
    CEditWorkgroupDlg dlg;
    dlg.m_name = "Mod";
    ASSERT_TRUE(dlg.Create(kEditDialog));
    EXPECT_EQ(TextOf(dlg.m_hWnd, kName), "Mod") << "OnInitDialog ran";
    EXPECT_EQ(CWnd::FromHandlePermanent(dlg.m_hWnd), &dlg);
    ::SendMessage(::GetDlgItem(dlg.m_hWnd, kFind), BM_CLICK, 0, 0);
    afxtest::Pump();
    EXPECT_EQ(dlg.m_finds, 1);
    EXPECT_TRUE(dlg.DestroyWindow());
    EXPECT_FALSE(dlg.m_hWnd);
}

}  // namespace
