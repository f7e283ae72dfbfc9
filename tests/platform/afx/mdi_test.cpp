// An MDI frame that another module made, wrapped without subclassing, and MDI children made
// through its client.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afx_test_support.h"

namespace {

constexpr UINT ID_CHILD_COMMAND = 41001;

std::vector<std::string> g_log;
int g_childrenDeleted = 0;
HWND g_client;

// The frame's own procedure, as the program that owns it wrote it.
LRESULT CALLBACK HostFrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) g_log.push_back("host command " + std::to_string(LOWORD(wParam)));
    return DefFrameProc(hwnd, g_client, message, wParam, lParam);
}

class CMailChild : public CMDIChildWnd {
public:
    ~CMailChild() override { ++g_childrenDeleted; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) {
        g_log.push_back(std::string("create ") + lpCreateStruct->lpszName);
        return CMDIChildWnd::OnCreate(lpCreateStruct);
    }
    void OnChildCommand() { g_log.push_back("child command"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CMailChild, CMDIChildWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_CHILD_COMMAND, OnChildCommand)
END_MESSAGE_MAP()

class MdiTest : public testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        g_childrenDeleted = 0;
        WNDCLASS wc;
        wc.lpfnWndProc = HostFrameProc;
        wc.lpszClassName = "HostFrame";
        ASSERT_TRUE(RegisterClass(&wc));
        host = CreateWindow("HostFrame", "Organiser", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 600, 400, NULL, NULL,
                            NULL, nullptr);
        CLIENTCREATESTRUCT ccs;
        g_client = CreateWindow(WC_MDICLIENT, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 600, 380, host, ChildId(0xE900),
                                NULL, &ccs);
        ASSERT_TRUE(host && g_client);
    }
    void TearDown() override {
        frame.Detach();
        DestroyWindow(host);
    }
    HWND host;
    CMDIFrameWnd frame;
};

TEST_F(MdiTest, AWrapperOfAnotherModulesFrameLeavesItsProcedureAlone) {
    auto hostProc = GetWindowLongPtr(host, GWL_WNDPROC);
    ASSERT_TRUE(frame.Attach(host));
    frame.m_hWndMDIClient = g_client;
    EXPECT_EQ(GetWindowLongPtr(host, GWL_WNDPROC), hostProc);
    EXPECT_EQ(CWnd::FromHandlePermanent(host), &frame);
    ::SendMessage(host, WM_COMMAND, 613, 0);
    EXPECT_EQ(g_log, (std::vector<std::string>{"host command 613"})) << "the host still handles its frame's messages";
    EXPECT_EQ(frame.MDIGetActive(), nullptr);
}

TEST_F(MdiTest, AChildMadeThroughTheClientGoesThroughItsMessageMap) {
    frame.Attach(host);
    frame.m_hWndMDIClient = g_client;
    auto* child = new CMailChild;
    ASSERT_TRUE(child->Create(nullptr, "Corvan Mail", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault,
                              &frame));
    EXPECT_EQ(g_log, (std::vector<std::string>{"create Corvan Mail"}));
    EXPECT_EQ(::GetParent(child->m_hWnd), g_client);
    BOOL maximized = TRUE;
    EXPECT_EQ(frame.MDIGetActive(&maximized), child);
    EXPECT_FALSE(maximized);
    EXPECT_EQ(frame.GetActiveFrame(), child);

    g_log.clear();
    child->PostMessage(WM_COMMAND, ID_CHILD_COMMAND, 0);
    afxtest::Pump();
    EXPECT_EQ(g_log, (std::vector<std::string>{"child command"}));
    g_log.clear();
    EXPECT_TRUE(frame.OnCmdMsg(ID_CHILD_COMMAND, CN_COMMAND, nullptr, nullptr)) << "the frame routes to its active child";
    EXPECT_EQ(g_log, (std::vector<std::string>{"child command"}));

    HWND childWindow = child->m_hWnd;
    child->MDIDestroy();
    EXPECT_FALSE(IsWindow(childWindow));
    EXPECT_EQ(g_childrenDeleted, 1) << "a frame deletes itself when its window goes";
    EXPECT_EQ(frame.MDIGetActive(), nullptr);
}

TEST_F(MdiTest, AChildNeedsAFrameWithAClient) {
    CMailChild child;
    EXPECT_FALSE(child.Create(nullptr, "Orphan", WS_CHILD, CFrameWnd::rectDefault, nullptr));
    EXPECT_FALSE(child.m_hWnd);
    g_childrenDeleted = 0;
}

TEST(MdiFrameOfOurOwn, CreateMakesTheClientThatFillsTheFrameAndHoldsTheChildren) {
    g_log.clear();
    g_childrenDeleted = 0;
    auto* frame = new CMDIFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 300)));
    ASSERT_TRUE(frame->m_hWndMDIClient);
    EXPECT_EQ(::GetParent(frame->m_hWndMDIClient), frame->m_hWnd);
    frame->MoveWindow(0, 0, 400, 250);
    CRect client, area;
    frame->GetClientRect(&client);
    ::GetWindowRect(frame->m_hWndMDIClient, &area);
    EXPECT_EQ(area.Size(), client.Size()) << "the client follows the frame's size";

    auto* first = new CMailChild;
    auto* second = new CMailChild;
    ASSERT_TRUE(first->Create(nullptr, "First", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, frame));
    ASSERT_TRUE(second->Create(nullptr, "Second", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(10, 10, 110, 90), frame));
    EXPECT_EQ(frame->MDIGetActive(), second);
    frame->MDIActivate(first);
    EXPECT_EQ(frame->MDIGetActive(), first);
    EXPECT_TRUE(frame->DestroyWindow());
    EXPECT_EQ(g_childrenDeleted, 2) << "the children went with the frame";
}

}  // namespace
