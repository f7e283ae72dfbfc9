// A document, its frame and view through CSingleDocTemplate: opening, command routing from the
// frame to the view, the document and the application, the disabled-command gate for menus,
// accelerators and posted commands, and closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afx_test_support.h"
#include "script_checks.h"

namespace {

constexpr UINT kFrameResource = 1;
constexpr UINT ID_VIEW_ONLY = 40001;
constexpr UINT ID_DOC_ONLY = 40002;
constexpr UINT ID_FRAME_ONLY = 40003;
constexpr UINT ID_APP_ONLY = 40004;
constexpr UINT ID_SHARED = 40005;
constexpr UINT ID_GREYED = 40006;      // its update handler disables it
constexpr UINT ID_UNHANDLED = 40007;   // nobody handles it
constexpr UINT ID_RANGE_FIRST = 40010;
constexpr UINT ID_RANGE_LAST = 40012;

const layer::MenuTemplate kMenus[] = {
    {kFrameResource,
     {{"&Workgroup",
       0,
       0,
       {{"&View only", ID_VIEW_ONLY},
        {"&Document only", ID_DOC_ONLY},
        {"", 0, MF_SEPARATOR},
        {"&Frame only", ID_FRAME_ONLY},
        {"&Application only", ID_APP_ONLY},
        {"&Shared", ID_SHARED},
        {"&Greyed\tCtrl+G", ID_GREYED},
        {"&Unhandled", ID_UNHANDLED},
        {"Range &2", ID_RANGE_FIRST + 1}}}}},
};
const layer::AcceleratorTemplate kAccelerators[] = {
    {kFrameResource,
     {{FVIRTKEY | FCONTROL, 'G', ID_GREYED}, {FVIRTKEY | FCONTROL, 'V', ID_VIEW_ONLY}}},
};
const layer::StringResource kStrings[] = {{kFrameResource, "Workgroup Administration"}};
const layer::ResourceTable kResources{.strings = kStrings, .menus = kMenus, .accelerators = kAccelerators};
const layer::ModuleResources resources{kResources};

std::vector<std::string> g_log;
int g_documentsDeleted = 0;

class CTestDoc : public CDocument {
    DECLARE_DYNCREATE(CTestDoc)
public:
    ~CTestDoc() override { ++g_documentsDeleted; }
    int m_newCount = 0;
    BOOL OnNewDocument() override {
        if (!CDocument::OnNewDocument()) return FALSE;
        ++m_newCount;
        return TRUE;
    }

protected:
    void OnDocOnly() { g_log.push_back("doc"); }
    void OnUpdateGreyed(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    void OnGreyed() { g_log.push_back("greyed ran"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestDoc, CDocument)
BEGIN_MESSAGE_MAP(CTestDoc, CDocument)
    ON_COMMAND(ID_DOC_ONLY, OnDocOnly)
    ON_UPDATE_COMMAND_UI(ID_GREYED, OnUpdateGreyed)
    ON_COMMAND(ID_GREYED, OnGreyed)
END_MESSAGE_MAP()

class CTestView : public CView {
    DECLARE_DYNCREATE(CTestView)
public:
    int m_initialUpdates = 0;
    void OnInitialUpdate() override {
        ++m_initialUpdates;
        CView::OnInitialUpdate();
    }

protected:
    void OnViewOnly() { g_log.push_back("view"); }
    void OnShared() { g_log.push_back("view shared"); }
    void OnRange(UINT nID) { g_log.push_back("range " + std::to_string(nID - ID_RANGE_FIRST)); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestView, CView)
BEGIN_MESSAGE_MAP(CTestView, CView)
    ON_COMMAND(ID_VIEW_ONLY, OnViewOnly)
    ON_COMMAND(ID_SHARED, OnShared)
    ON_COMMAND_RANGE(ID_RANGE_FIRST, ID_RANGE_LAST, OnRange)
END_MESSAGE_MAP()

class CTestFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CTestFrame)
protected:
    void OnFrameOnly() { g_log.push_back("frame"); }
    void OnShared() { g_log.push_back("frame shared"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CTestFrame, CFrameWnd)
    ON_COMMAND(ID_FRAME_ONLY, OnFrameOnly)
    ON_COMMAND(ID_SHARED, OnShared)
END_MESSAGE_MAP()

class CTestApp : public CWinApp {
public:
    CTestApp() {
        AddDocTemplate(new CSingleDocTemplate(kFrameResource, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestFrame),
                                              RUNTIME_CLASS(CTestView)));
    }
    CDocTemplate* Template() {
        POSITION pos = GetFirstDocTemplatePosition();
        return GetNextDocTemplate(pos);
    }
    CTestDoc* Document() {
        POSITION pos = Template()->GetFirstDocPosition();
        return pos ? static_cast<CTestDoc*>(Template()->GetNextDoc(pos)) : nullptr;
    }

protected:
    void OnAppOnly() { g_log.push_back("app"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    ON_COMMAND(ID_APP_ONLY, OnAppOnly)
END_MESSAGE_MAP()

class DocViewTest : public testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        g_documentsDeleted = 0;
        app.OnFileNew();
        doc = app.Document();
        ASSERT_NE(doc, nullptr);
        frame = static_cast<CFrameWnd*>(app.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        POSITION pos = doc->GetFirstViewPosition();
        ASSERT_NE(pos, nullptr);
        view = static_cast<CTestView*>(doc->GetNextView(pos));
        EXPECT_EQ(pos, nullptr) << "one view";
    }
    void TearDown() override {
        if (app.m_pMainWnd != nullptr) app.CloseAllDocuments(FALSE);
        afxtest::TakeQuit();
    }
    void Post(UINT id) {
        frame->PostMessage(WM_COMMAND, id, 0);
        afxtest::Pump();
    }
    UINT MenuState(UINT id) { return ::GetMenuState(::GetMenu(frame->m_hWnd), id, MF_BYCOMMAND); }

    CTestApp app;
    CTestDoc* doc = nullptr;
    CFrameWnd* frame = nullptr;
    CTestView* view = nullptr;
};

TEST_F(DocViewTest, OpeningMakesTheDocumentItsFrameAndItsView) {
    EXPECT_TRUE(doc->IsKindOf(RUNTIME_CLASS(CTestDoc)));
    EXPECT_TRUE(frame->IsKindOf(RUNTIME_CLASS(CTestFrame)));
    EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CTestView)));
    EXPECT_EQ(doc->m_newCount, 1);
    EXPECT_EQ(view->m_initialUpdates, 1);
    EXPECT_EQ(view->GetDocument(), doc);
    EXPECT_EQ(view->GetParentFrame(), frame);
    EXPECT_EQ(frame->GetActiveView(), view);
    EXPECT_EQ(frame->GetActiveDocument(), doc);
    EXPECT_EQ(view->GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST));
    EXPECT_TRUE(frame->IsWindowVisible());
    CString title;
    frame->GetWindowText(title);
    EXPECT_STREQ(title, "Untitled - Workgroup Administration");
    EXPECT_TRUE(::GetMenu(frame->m_hWnd)) << "the frame's menu from its resources";
    CRect client, pane;
    frame->GetClientRect(&client);
    view->GetWindowRect(&pane);
    EXPECT_EQ(pane.Size(), client.Size()) << "the view fills the frame";

    app.OnFileNew();  // one document at a time: the same one, renewed
    EXPECT_EQ(app.Document(), doc);
    EXPECT_EQ(app.m_pMainWnd, frame);
    EXPECT_EQ(doc->m_newCount, 2);
}

struct RouteCase {
    UINT id;
    std::vector<std::string> log;
};

TEST_F(DocViewTest, CommandsGoToTheViewTheDocumentTheFrameAndTheApplication) {
    const RouteCase cases[] = {
        {ID_VIEW_ONLY, {"view"}},
        {ID_DOC_ONLY, {"doc"}},
        {ID_FRAME_ONLY, {"frame"}},
        {ID_APP_ONLY, {"app"}},
        {ID_SHARED, {"view shared"}},  // the view has the first say
        {ID_RANGE_FIRST + 2, {"range 2"}},
        {ID_GREYED, {}},               // disabled by its update handler: refused
        {ID_UNHANDLED, {}},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.id);
        g_log.clear();
        Post(c.id);
        EXPECT_EQ(g_log, c.log);
    }
}

TEST_F(DocViewTest, APopupMenuGreysWhatItsUpdateHandlersAndMissingHandlersSay) {
    HMENU popup = ::GetSubMenu(::GetMenu(frame->m_hWnd), 0);
    frame->SendMessage(WM_INITMENUPOPUP, popup.value(), MAKELPARAM(0, FALSE));
    EXPECT_TRUE(MenuState(ID_GREYED) & MF_GRAYED);
    EXPECT_TRUE(MenuState(ID_UNHANDLED) & MF_GRAYED) << "no handler anywhere";
    for (UINT id : {ID_VIEW_ONLY, ID_DOC_ONLY, ID_FRAME_ONLY, ID_APP_ONLY, ID_RANGE_FIRST + 1}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(MenuState(id) & MF_GRAYED);
    }
    frame->m_bAutoMenuEnable = FALSE;
    frame->SendMessage(WM_INITMENUPOPUP, popup.value(), MAKELPARAM(0, FALSE));
    EXPECT_TRUE(MenuState(ID_GREYED) & MF_GRAYED) << "update handlers still run";
}

TEST_F(DocViewTest, AnAcceleratorOfAGreyedCommandDoesNothing) {
    view->SetFocus();
    ASSERT_EQ(::GetFocus(), view->m_hWnd);
    for (UINT key : {static_cast<UINT>('G'), static_cast<UINT>('V')}) {
        layer::input::KeyDown(VK_CONTROL);
        layer::input::PressKey(key);
        layer::input::KeyUp(VK_CONTROL);
        afxtest::Pump();
    }
    EXPECT_EQ(g_log, (std::vector<std::string>{"view"})) << "Ctrl+G is greyed, Ctrl+V runs";
}

TEST_F(DocViewTest, MenuChoicesRunTheirCommandsAndAGreyedChoiceDoesNothing) {
    namespace script = layer::script;
    script::Step(script::PickMenuItem(ID_DOC_ONLY));
    script::Step(script::PickMenuItem(ID_GREYED));
    script::Step(script::PickMenuItem(ID_APP_ONLY));
    script::Step(script::Do("close the frame", [this](const script::ModalInfo&) {
        frame->PostMessage(WM_CLOSE);
        return std::string();
    }));
    EXPECT_EQ(app.Run(), 0) << "the run ends when the main frame goes";
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(g_log, (std::vector<std::string>{"doc", "app"}));
    std::vector<layer::RecordedEvent> menus = layer::RecordedOf("menu");
    ASSERT_EQ(menus.size(), 3u);
    EXPECT_EQ(menus[0].caption, "chosen");
    EXPECT_EQ(menus[1].caption, "greyed");
    EXPECT_EQ(menus[1].value, static_cast<LONG_PTR>(ID_GREYED));
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

TEST_F(DocViewTest, ClosingTheMainFrameClosesTheDocumentAndEndsTheRun) {
    HWND frameWindow = frame->m_hWnd;
    HWND viewWindow = view->m_hWnd;
    frame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(IsWindow(frameWindow));
    EXPECT_FALSE(IsWindow(viewWindow));
    EXPECT_EQ(g_documentsDeleted, 1);
    EXPECT_EQ(app.Document(), nullptr);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(frameWindow), nullptr);
    EXPECT_TRUE(afxtest::TakeQuit()) << "the main window's end quits the run";
}

}  // namespace
