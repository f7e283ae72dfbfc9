// Window objects: permanent and temporary objects for handles, creation through the message map,
// the end of a window, and subclassing that keeps the old procedure for Default().
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afx_test_support.h"

namespace {

HWND MakePlainWindow(LPCSTR className = "static", HWND parent = NULL, DWORD style = 0) {
    return ::CreateWindow(className, "plain", style | (parent ? WS_CHILD : WS_OVERLAPPED), 0, 0, 200, 100, parent,
                          parent ? ChildId(5) : HMENU(), NULL, nullptr);
}

TEST(WindowObjects, FromHandleGivesOneTemporaryObjectUntilIdleTime) {
    HWND plain = MakePlainWindow();
    ASSERT_TRUE(plain);
    EXPECT_EQ(CWnd::FromHandle(NULL), nullptr);
    CWnd* temporary = CWnd::FromHandle(plain);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->m_hWnd, plain);
    EXPECT_EQ(CWnd::FromHandle(plain), temporary) << "the same object until the maps are cleaned";
    EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr);
    AfxDeleteTempMaps();
    EXPECT_TRUE(IsWindow(plain)) << "a temporary object never destroys its window";
    EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr);
    EXPECT_EQ(CWnd::FromHandle(plain)->m_hWnd, plain);
}

TEST(WindowObjects, AttachMakesThePermanentObjectAndDetachLetsGo) {
    HWND plain = MakePlainWindow();
    CWnd* temporary = CWnd::FromHandle(plain);
    ASSERT_NE(temporary, nullptr);
    {
        CWnd wrapper;
        EXPECT_TRUE(wrapper.Attach(plain));
        EXPECT_FALSE(wrapper.Attach(plain)) << "already attached";
        CWnd other;
        EXPECT_FALSE(other.Attach(plain)) << "one permanent object per window and module";
        EXPECT_EQ(CWnd::FromHandle(plain), &wrapper);
        EXPECT_EQ(CWnd::FromHandlePermanent(plain), &wrapper);
        EXPECT_EQ(wrapper.Detach(), plain);
        EXPECT_FALSE(wrapper.m_hWnd);
        EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr);
    }
    EXPECT_TRUE(IsWindow(plain)) << "a detached object's end leaves the window";
    {
        CWnd owner;
        owner.Attach(plain);
    }
    EXPECT_FALSE(IsWindow(plain)) << "an attached object's end destroys the window";
}

// A window of the library's default class that logs what reaches its message map.
class CLoggingWnd : public CWnd {
public:
    std::vector<std::string> log;
    bool* ended = nullptr;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) {
        log.push_back(std::string("create ") + lpCreateStruct->lpszName + (m_hWnd ? " attached" : " detached"));
        return CWnd::OnCreate(lpCreateStruct);
    }
    void OnSize(UINT, int cx, int cy) { log.push_back("size " + std::to_string(cx) + "x" + std::to_string(cy)); }
    void OnTimer(UINT nIDEvent) { log.push_back("timer " + std::to_string(nIDEvent)); }
    LRESULT OnPing(WPARAM wParam, LPARAM lParam) {
        log.push_back("ping");
        return static_cast<LRESULT>(wParam + static_cast<WPARAM>(lParam));
    }
    void PostNcDestroy() override {
        if (ended != nullptr) *ended = !m_hWnd;
    }
    DECLARE_MESSAGE_MAP()
};

constexpr UINT kPing = WM_USER + 5;

BEGIN_MESSAGE_MAP(CLoggingWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_TIMER()
    ON_MESSAGE(kPing, OnPing)
END_MESSAGE_MAP()

TEST(WindowObjects, CreateRunsOnCreateThroughTheMapAndTheEndDetaches) {
    HWND parent = MakePlainWindow();
    bool ended = false;
    CLoggingWnd wnd;
    wnd.ended = &ended;
    ASSERT_TRUE(wnd.Create(nullptr, "logger", WS_VISIBLE, CRect(0, 0, 80, 40), CWnd::FromHandle(parent), 7));
    ASSERT_TRUE(wnd.m_hWnd);
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
    EXPECT_EQ(wnd.GetDlgCtrlID(), 7);
    ASSERT_FALSE(wnd.log.empty());
    EXPECT_EQ(wnd.log[0], "create logger attached");
    EXPECT_NE(std::find(wnd.log.begin(), wnd.log.end(), "size 80x40"), wnd.log.end());

    EXPECT_EQ(wnd.SendMessage(kPing, 40, 2), 42);
    wnd.SetTimer(3, 100);
    layer::AdvanceClock(100);
    wnd.KillTimer(3);
    EXPECT_EQ(wnd.log.back(), "timer 3");

    HWND hWnd = wnd.m_hWnd;
    ::DestroyWindow(parent);  // destroys the child with it
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_TRUE(ended) << "PostNcDestroy after the object was detached";
    EXPECT_FALSE(wnd.m_hWnd);
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
}

// An edit control that watches the characters typed into it and passes them on.
class CWatchedEdit : public CEdit {
public:
    std::string seen;

protected:
    void OnChar(UINT nChar, UINT, UINT) {
        seen += static_cast<char>(nChar);
        Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CWatchedEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

TEST(WindowObjects, SubclassDlgItemKeepsTheControlsOwnProcedureForDefault) {
    HWND parent = MakePlainWindow();
    HWND edit = ::CreateWindow("edit", "", WS_CHILD | WS_VISIBLE | ES_UPPERCASE, 0, 0, 100, 20, parent, ChildId(9), NULL,
                               nullptr);
    auto original = GetWindowLongPtr(edit, GWL_WNDPROC);
    CWatchedEdit watched;
    ASSERT_TRUE(watched.SubclassDlgItem(9, CWnd::FromHandle(parent)));
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtr(edit, GWL_WNDPROC)), &AfxWndProc);
    ::SetFocus(edit);
    layer::input::Type("abc");
    afxtest::Pump();
    EXPECT_EQ(watched.seen, "abc");
    CString text;
    watched.GetWindowText(text);
    EXPECT_STREQ(text, "ABC") << "the edit's own procedure still handled the characters";
    EXPECT_EQ(watched.UnsubclassWindow(), edit);
    EXPECT_EQ(GetWindowLongPtr(edit, GWL_WNDPROC), original);
    layer::input::Type("d");
    afxtest::Pump();
    EXPECT_EQ(watched.seen, "abc") << "no longer watched";
    ::DestroyWindow(parent);
}

TEST(WindowObjects, ChildrenComeAsTemporaryObjectsOfTheirHandles) {
    HWND parent = MakePlainWindow();
    HWND child = MakePlainWindow("button", parent);
    CWnd* wrapper = CWnd::FromHandle(parent);
    CWnd* item = wrapper->GetDlgItem(5);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_hWnd, child);
    EXPECT_EQ(item->GetParent(), wrapper);
    EXPECT_EQ(wrapper->GetDlgItem(6), nullptr);
    EXPECT_EQ(wrapper->GetDescendantWindow(5), item);
    item->SetWindowText("Press");
    CString text;
    item->GetWindowText(text);
    EXPECT_STREQ(text, "Press");
    ::DestroyWindow(parent);
}

}  // namespace
