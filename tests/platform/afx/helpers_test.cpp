// The library's global functions: boxes with the application's title, window classes, the wait
// cursor, and owner-draw measuring of a list made by Create.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afx_test_support.h"
#include "script_checks.h"
#include "win/cursor.h"

namespace {

namespace script = layer::script;

constexpr UINT kConfirmDelete = 27;
const layer::StringResource kStrings[] = {{kConfirmDelete, "Are you sure you want to delete this appointment?"}};
constexpr UINT kSplitterCursor = 156;
const layer::PictureResource kCursors[] = {{kSplitterCursor, nullptr, 32, 32}};
const layer::ResourceTable kResources{.strings = kStrings, .cursors = kCursors};
const layer::ModuleResources resources{kResources};

TEST(Helpers, MessageBoxesCarryTheApplicationsTitleAndTheMainWindowAsOwner) {
    CWinApp app("Group Scheduling");
    CWnd main;
    ASSERT_TRUE(main.CreateEx(0, AfxRegisterWndClass(0), "main", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 200, HWND(),
                              HMENU()));
    app.m_pMainWnd = &main;
    ::SetActiveWindow(NULL);
    script::ExpectBox("Action could not be completed.").Then(script::Answer(IDOK));
    script::ExpectBoxString(AfxGetResourceHandle(), kConfirmDelete).Then(script::Answer(IDNO));
    script::ExpectBox("No workgroup files were found.").Then(script::Answer(IDOK));
    EXPECT_EQ(AfxMessageBox("Action could not be completed.", MB_OK | MB_ICONEXCLAMATION), IDOK);
    EXPECT_EQ(AfxMessageBox(kConfirmDelete, MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(main.MessageBox("No workgroup files were found."), IDOK);
    EXPECT_SCRIPT_DONE();
    std::vector<layer::RecordedEvent> boxes = layer::RecordedOf("box");
    ASSERT_EQ(boxes.size(), 3u);
    for (const layer::RecordedEvent& box : boxes) {
        EXPECT_EQ(box.caption, "Group Scheduling");
        EXPECT_EQ(box.window, main.m_hWnd);
    }
    EXPECT_EQ(boxes[1].flags, MB_YESNO | MB_ICONQUESTION);
    app.m_pMainWnd = nullptr;
}

TEST(Helpers, TheApplicationLoadsThisModulesCursorsAndTheStockOnes) {
    CWinApp app("Group Scheduling");
    HCURSOR splitter = app.LoadCursor(kSplitterCursor);
    EXPECT_TRUE(splitter);
    EXPECT_EQ(layer::PictureOfIcon(splitter), &kCursors[0]);
    EXPECT_FALSE(app.LoadCursor(999));
    EXPECT_EQ(app.LoadStandardCursor(IDC_WAIT), ::LoadCursor(NULL, IDC_WAIT));
    EXPECT_TRUE(app.LoadStandardIcon(IDI_QUESTION));
}

TEST(Helpers, RegisterWndClassGivesOneClassPerSetOfAttributes) {
    HCURSOR arrow = ::LoadCursor(NULL, IDC_ARROW);
    LPCSTR first = AfxRegisterWndClass(CS_DBLCLKS, arrow);
    LPCSTR again = AfxRegisterWndClass(CS_DBLCLKS, arrow);
    LPCSTR other = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW | CS_GLOBALCLASS, arrow);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    EXPECT_STRNE(first, other);
    WNDCLASS wc;
    ASSERT_TRUE(::GetClassInfo(AfxGetInstanceHandle(), other, &wc));
    EXPECT_EQ(wc.style, CS_HREDRAW | CS_VREDRAW | CS_GLOBALCLASS);
    EXPECT_EQ(wc.lpfnWndProc, &AfxWndProc);
    EXPECT_EQ(wc.hCursor, arrow);
}

TEST(Helpers, TheWaitCursorComesBackWhenEveryBeginHasItsEnd) {
    HCURSOR arrow = ::LoadCursor(NULL, IDC_ARROW);
    HCURSOR wait = ::LoadCursor(NULL, IDC_WAIT);
    ::SetCursor(arrow);
    CCmdTarget target;
    target.BeginWaitCursor();
    EXPECT_EQ(::GetCursor(), wait);
    {
        CWaitCursor nested;
        EXPECT_EQ(::GetCursor(), wait);
    }
    EXPECT_EQ(::GetCursor(), wait) << "one Begin still open";
    ::SetCursor(arrow);  // something changed it meanwhile
    target.RestoreWaitCursor();
    EXPECT_EQ(::GetCursor(), wait);
    target.EndWaitCursor();
    EXPECT_EQ(::GetCursor(), arrow);
    target.EndWaitCursor();  // one too many: nothing happens
    EXPECT_EQ(::GetCursor(), arrow);
}

// An owner-drawn list made by Create measures its items through its own object.
class CTallList : public CListBox {
public:
    int measured = 0;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override {
        ++measured;
        lpMeasureItemStruct->itemHeight = 30;
    }
};

TEST(Helpers, AListMadeByCreateMeasuresItsItemsItself) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "owner", WS_OVERLAPPED, 0, 0, 300, 200, HWND(), HMENU()));
    CTallList list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
                            CRect(0, 0, 100, 100), &parent, 12));
    EXPECT_EQ(list.measured, 1);
    list.AddString("Projector");
    EXPECT_EQ(list.GetItemHeight(0), 30);
    EXPECT_EQ(CWnd::FromHandlePermanent(list.m_hWnd), &list);
}

}  // namespace
