// The tool bar without drawing: button layout, styles and states, clicks that send commands to
// the frame without taking the focus, and update handlers run on request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afx_test_support.h"
#include "dib_pictures.h"
#include "win/gdi.h"

namespace {

constexpr UINT kStrip = 104;
constexpr UINT ID_NEW = 1001;
constexpr UINT ID_OPEN = 1002;
constexpr UINT ID_TOGGLE = 1003;
constexpr UINT ID_LOCKED = 1004;  // its update handler disables it
constexpr UINT ID_NOBODY = 1005;  // no handler

const std::vector<COLORREF> kImageColours = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 0),
                                             RGB(0, 255, 255)};
const std::vector<BYTE> kStripPixels = afxtest::StripDib(CToolBar::kImageWidth, CToolBar::kImageHeight, kImageColours);
const layer::PictureResource kBitmaps[] = {
    {kStrip, nullptr, CToolBar::kImageWidth * 5, CToolBar::kImageHeight, kStripPixels.data(), kStripPixels.size()}};
const layer::ResourceTable kResources{.bitmaps = kBitmaps};
const layer::ModuleResources resources{kResources};

std::vector<std::string> g_log;

class CBarFrame : public CFrameWnd {
public:
    CToolBar m_wndToolBar;
    CEdit m_edit;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) {
        if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
        static const UINT buttons[] = {ID_NEW, ID_OPEN, ID_SEPARATOR, ID_TOGGLE, ID_LOCKED, ID_NOBODY};
        if (!m_wndToolBar.Create(this) || !m_wndToolBar.LoadBitmap(kStrip) || !m_wndToolBar.SetButtons(buttons, 6))
            return -1;
        m_edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 40, 110, 60), this, 7);
        return 0;
    }
    void OnCommandButton(UINT nID) { g_log.push_back("command " + std::to_string(nID)); }
    void OnUpdateLocked(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    void PostNcDestroy() override {}  // a member of the test
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CBarFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND_RANGE(ID_NEW, ID_LOCKED, OnCommandButton)
    ON_UPDATE_COMMAND_UI(ID_LOCKED, OnUpdateLocked)
END_MESSAGE_MAP()

class ToolBarTest : public testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        ASSERT_TRUE(frame.Create(nullptr, "Group Scheduling", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300)));
    }
    void TearDown() override { frame.DestroyWindow(); }
    CToolBar& bar() { return frame.m_wndToolBar; }
    POINT Centre(int index) {
        CRect rect;
        bar().GetItemRect(index, &rect);
        return layer::input::ClientPointOnScreen(bar().m_hWnd, rect.CenterPoint());
    }
    void ClickButton(int index) {
        layer::input::Click(Centre(index));
        afxtest::Pump();
    }
    CBarFrame frame;
};

struct ItemRectCase {
    int index;
    CRect rect;
};

TEST_F(ToolBarTest, ButtonsAndSeparatorsSitSideBySideInABar27PixelsHigh) {
    const ItemRectCase cases[] = {
        {0, CRect(6, 3, 30, 25)},  {1, CRect(30, 3, 54, 25)},  {2, CRect(54, 3, 62, 25)},
        {3, CRect(62, 3, 86, 25)}, {4, CRect(86, 3, 110, 25)}, {5, CRect(110, 3, 134, 25)},
    };
    for (const ItemRectCase& c : cases) {
        SCOPED_TRACE(c.index);
        CRect rect;
        bar().GetItemRect(c.index, &rect);
        EXPECT_EQ(rect, c.rect);
    }
    CRect window;
    bar().GetWindowRect(&window);
    EXPECT_EQ(window.Height(), 27);
    CRect client;
    frame.GetClientRect(&client);
    EXPECT_EQ(window.Width(), client.Width()) << "the bar spans the frame";
    EXPECT_EQ(bar().GetDlgCtrlID(), static_cast<int>(AFX_IDW_TOOLBAR));
    EXPECT_EQ(bar().GetBitmapId(), kStrip);
    EXPECT_FALSE(bar().LoadBitmap(999));
}

TEST_F(ToolBarTest, CommandsIndexesStylesAndImages) {
    EXPECT_EQ(bar().GetCount(), 6);
    EXPECT_EQ(bar().CommandToIndex(ID_TOGGLE), 3);
    EXPECT_EQ(bar().CommandToIndex(ID_SEPARATOR), -1);
    EXPECT_EQ(bar().CommandToIndex(9999), -1);
    UINT id = 0, style = 0;
    int image = 0;
    bar().GetButtonInfo(3, id, style, image);
    EXPECT_EQ(id, ID_TOGGLE);
    EXPECT_EQ(style, TBBS_BUTTON);
    EXPECT_EQ(image, 2) << "the separator takes no image";
    bar().GetButtonInfo(2, id, style, image);
    EXPECT_EQ(style, TBBS_SEPARATOR);
    bar().SetButtonInfo(3, ID_TOGGLE, TBBS_CHECKBOX, 2);
    EXPECT_EQ(bar().GetButtonStyle(3), TBBS_CHECKBOX);
    bar().SetButtonInfo(2, ID_SEPARATOR, TBBS_SEPARATOR, 20);
    CRect moved;
    bar().GetItemRect(3, &moved);
    EXPECT_EQ(moved.left, 74) << "a wider separator moves the buttons after it";
}

TEST_F(ToolBarTest, AClickSendsTheCommandAndLeavesTheFocusWhereItWas) {
    frame.m_edit.SetFocus();
    ClickButton(0);
    ClickButton(3);
    EXPECT_EQ(g_log, (std::vector<std::string>{"command 1001", "command 1003"}));
    EXPECT_EQ(::GetFocus(), frame.m_edit.m_hWnd);
}

TEST_F(ToolBarTest, DisabledButtonsAndGreyedCommandsDoNothing) {
    bar().SetButtonStyle(1, TBBS_DISABLED);
    ClickButton(1);
    ClickButton(4);  // enabled button, but its update handler disables the command
    ClickButton(2);  // the separator
    EXPECT_TRUE(g_log.empty());
}

TEST_F(ToolBarTest, PressedWhileTheMouseIsInsideAndNoCommandWhenReleasedOutside) {
    layer::input::MouseDown(Centre(0));
    afxtest::Pump();
    EXPECT_TRUE(bar().GetButtonStyle(0) & TBBS_PRESSED);
    layer::input::MouseMove(Centre(1));
    afxtest::Pump();
    EXPECT_FALSE(bar().GetButtonStyle(0) & TBBS_PRESSED);
    layer::input::MouseUp(Centre(1));
    afxtest::Pump();
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(::GetCapture());
}

TEST_F(ToolBarTest, ACheckBoxButtonTogglesItsCheckedState) {
    bar().SetButtonStyle(3, TBBS_CHECKBOX);
    ClickButton(3);
    EXPECT_EQ(bar().GetButtonStyle(3), TBBS_CHECKBOX | TBBS_CHECKED);
    ClickButton(3);
    EXPECT_EQ(bar().GetButtonStyle(3), TBBS_CHECKBOX);
    EXPECT_EQ(g_log.size(), 2u);
}

TEST_F(ToolBarTest, UpdateHandlersRunOnlyWhenAsked) {
    afxtest::Pump();
    EXPECT_EQ(bar().GetButtonStyle(4), TBBS_BUTTON) << "no idle-time updating";
    bar().OnUpdateCmdUI(&frame, TRUE);
    EXPECT_EQ(bar().GetButtonStyle(4), TBBS_DISABLED);
    EXPECT_EQ(bar().GetButtonStyle(5), TBBS_DISABLED) << "nobody handles it";
    EXPECT_EQ(bar().GetButtonStyle(0), TBBS_BUTTON);
}

// What was drawn inside a button's rectangle, one line a call.
std::vector<std::string> DrawnIn(const std::vector<layer::DrawingRecord>& log) {
    std::vector<std::string> lines;
    for (const layer::DrawingRecord& record : log) lines.push_back(record.Describe());
    return lines;
}

TEST_F(ToolBarTest, EachButtonStateDrawsDifferently) {
    const UINT states[] = {TBBS_BUTTON, TBBS_PRESSED, TBBS_CHECKED, TBBS_DISABLED};
    std::vector<std::vector<std::string>> drawings;
    for (UINT state : states) {
        bar().SetButtonStyle(0, state);
        layer::ClearDrawingLog(bar().m_hWnd);
        bar().Invalidate();
        bar().UpdateWindow();
        drawings.push_back(DrawnIn(layer::DrawingLog(bar().m_hWnd)));
        EXPECT_FALSE(drawings.back().empty());
    }
    for (std::size_t a = 0; a < drawings.size(); ++a) {
        for (std::size_t b = a + 1; b < drawings.size(); ++b) EXPECT_NE(drawings[a], drawings[b]) << a << " vs " << b;
    }
}

TEST_F(ToolBarTest, ThePictureShowsTheStripImagesOnTheButtonFace) {
    bar().Invalidate();
    bar().UpdateWindow();
    layer::Picture picture = layer::WindowPicture(bar().m_hWnd);
    CRect first, second;
    bar().GetItemRect(0, &first);
    bar().GetItemRect(1, &second);
    CPoint centre = first.CenterPoint();
    EXPECT_EQ(picture.At(centre.x, centre.y), kImageColours[0]);
    EXPECT_EQ(picture.At(second.CenterPoint().x, second.CenterPoint().y), kImageColours[1]);
    EXPECT_EQ(picture.At(first.left + 2, first.top + 2), ::GetSysColor(COLOR_BTNFACE)) << "the face around the image";
    EXPECT_EQ(picture.At(first.left, first.top + 5), RGB(0, 0, 0)) << "the outline";
}

}  // namespace
