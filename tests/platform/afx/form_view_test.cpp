// A form view from a dialog template in a frame of a single-document template: its controls
// through control objects and data exchange, its notifications, and the frame's accelerators
// before the form's dialog keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afx_test_support.h"

namespace {

// Resource ids are per module: these stay clear of the other tests' frames.
constexpr UINT kAdminResource = 2;
constexpr WORD kFormTemplate = 104;
constexpr int kGroups = 1001;
constexpr int kSiteName = 1002;
constexpr UINT ID_ADD_WORKGROUP = 40031;

const layer::DialogTemplate kDialogs[] = {
    {kFormTemplate, WS_POPUP | WS_CAPTION | DS_SETFONT, "", 0, 0, 313, 188, "MS Sans Serif", 8,
     {
         {kGroups, "listbox", "", LBS_NOTIFY | LBS_SORT | LBS_HASSTRINGS | WS_BORDER | WS_TABSTOP | WS_VSCROLL, 6, 6, 120, 80},
         {kSiteName, "edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 140, 6, 100, 12},
     }},
};
const layer::MenuTemplate kMenus[] = {
    {kAdminResource, {{"&Workgroup", 0, 0, {{"&Add...\tCtrl+W", ID_ADD_WORKGROUP}}}}},
};
const layer::AcceleratorTemplate kAccelerators[] = {{kAdminResource, {{FVIRTKEY | FCONTROL, 'W', ID_ADD_WORKGROUP}}}};
const layer::StringResource kStrings[] = {{kAdminResource, "Workgroup Administration"}};
const layer::ResourceTable kResources{
    .dialogs = kDialogs, .strings = kStrings, .menus = kMenus, .accelerators = kAccelerators};
const layer::ModuleResources resources{kResources};

std::vector<std::string> g_log;

class CAdminDoc : public CDocument {
    DECLARE_DYNCREATE(CAdminDoc)
public:
    CStringArray m_groups;
    BOOL OnNewDocument() override {
        if (!CDocument::OnNewDocument()) return FALSE;
        m_groups.RemoveAll();
        m_groups.Add("Sales");
        m_groups.Add("Accounts");
        return TRUE;
    }
};
IMPLEMENT_DYNCREATE(CAdminDoc, CDocument)

class CAdminView : public CFormView {
    DECLARE_DYNCREATE(CAdminView)
public:
    CListBox m_groupList;
    CString m_siteName = "C:\\SITE\\";

protected:
    CAdminView() : CFormView(kFormTemplate) {}
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, kGroups, m_groupList);
        DDX_Text(pDX, kSiteName, m_siteName);
    }
    void OnInitialUpdate() override {
        CFormView::OnInitialUpdate();
        auto* doc = static_cast<CAdminDoc*>(GetDocument());
        m_groupList.ResetContent();
        for (int i = 0; i < doc->m_groups.GetSize(); ++i) m_groupList.AddString(doc->m_groups[i]);
    }
    void OnGroupChosen() {
        CString name;
        m_groupList.GetText(m_groupList.GetCurSel(), name);
        g_log.push_back("open " + name.str());
    }
    void OnAddWorkgroup() { g_log.push_back("add workgroup"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CAdminView, CFormView)
BEGIN_MESSAGE_MAP(CAdminView, CFormView)
    ON_LBN_DBLCLK(kGroups, OnGroupChosen)
    ON_COMMAND(ID_ADD_WORKGROUP, OnAddWorkgroup)
END_MESSAGE_MAP()

class FormViewTest : public testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        app.AddDocTemplate(new CSingleDocTemplate(kAdminResource, RUNTIME_CLASS(CAdminDoc), RUNTIME_CLASS(CFrameWnd),
                                                  RUNTIME_CLASS(CAdminView)));
        app.OnFileNew();
        frame = static_cast<CFrameWnd*>(app.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        view = static_cast<CAdminView*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override {
        app.CloseAllDocuments(FALSE);
        afxtest::TakeQuit();
    }
    CWinApp app;
    CFrameWnd* frame = nullptr;
    CAdminView* view = nullptr;
};

TEST_F(FormViewTest, TheFormIsAChildOfTheFrameFilledFromItsDocument) {
    EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CFormView)));
    EXPECT_TRUE(view->GetStyle() & WS_CHILD);
    EXPECT_FALSE(view->GetStyle() & WS_CAPTION);
    EXPECT_EQ(::GetParent(view->m_hWnd), frame->m_hWnd);
    EXPECT_EQ(view->GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST));
    ASSERT_EQ(view->m_groupList.GetCount(), 2);
    CString first;
    view->m_groupList.GetText(0, first);
    EXPECT_STREQ(first, "Accounts") << "a sorted list";
    CString site;
    view->GetDlgItemText(kSiteName, site);
    EXPECT_STREQ(site, "C:\\SITE\\");
}

TEST_F(FormViewTest, ADoubleClickReachesTheViewsMessageMap) {
    CRect item;
    view->m_groupList.GetItemRect(1, &item);
    layer::input::DoubleClick(layer::input::ClientPointOnScreen(view->m_groupList.m_hWnd, item.CenterPoint()));
    afxtest::Pump();
    EXPECT_EQ(g_log, (std::vector<std::string>{"open Sales"}));
}

TEST_F(FormViewTest, TheFramesAcceleratorsComeBeforeTheFormsDialogKeys) {
    ::SetFocus(::GetDlgItem(view->m_hWnd, kSiteName));
    layer::input::KeyDown(VK_CONTROL);
    layer::input::PressKey('W');
    layer::input::KeyUp(VK_CONTROL);
    layer::input::PressKey(VK_TAB);
    afxtest::Pump();
    EXPECT_EQ(g_log, (std::vector<std::string>{"add workgroup"}));
    EXPECT_EQ(::GetFocus(), view->m_groupList.m_hWnd) << "Tab still moves between the form's controls";
}

}  // namespace
