// CBitmapButton: bitmaps found by the button's caption, chosen by the button's state, drawn
// through the owner's owner-draw request.
#include <gtest/gtest.h>

#include <vector>

#include "afx_test_support.h"
#include "dib_pictures.h"

namespace {

constexpr int kWidth = 20;
constexpr int kHeight = 12;
constexpr COLORREF kUpColour = RGB(255, 0, 0);
constexpr COLORREF kDownColour = RGB(0, 0, 255);
constexpr COLORREF kFocusColour = RGB(0, 128, 0);

const std::vector<BYTE> kUp = afxtest::StripDib(kWidth, kHeight, {kUpColour});
const std::vector<BYTE> kDown = afxtest::StripDib(kWidth, kHeight, {kDownColour});
const std::vector<BYTE> kFocus = afxtest::StripDib(kWidth, kHeight, {kFocusColour});
const layer::PictureResource kBitmaps[] = {
    {0, "OKU", kWidth, kHeight, kUp.data(), kUp.size()},
    {0, "OKD", kWidth, kHeight, kDown.data(), kDown.size()},
    {0, "OKF", kWidth, kHeight, kFocus.data(), kFocus.size()},  // no OKX: disabled draws the up bitmap
};
const layer::ResourceTable kResources{.bitmaps = kBitmaps};
const layer::ModuleResources resources{kResources};

class BitmapButtonTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "owner", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, HWND(),
                                    HMENU()));
        ok = ::CreateWindow("button", "OK", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 10, 10, 60, 30, parent.m_hWnd,
                            ChildId(300), NULL, nullptr);
        nope = ::CreateWindow("button", "Nope", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 10, 50, 60, 30, parent.m_hWnd,
                              ChildId(301), NULL, nullptr);
    }
    void TearDown() override { parent.DestroyWindow(); }
    CWnd parent;
    HWND ok;
    HWND nope;
};

TEST_F(BitmapButtonTest, AutoLoadFindsTheBitmapsByCaptionAndSizesTheButton) {
    CBitmapButton button;
    ASSERT_TRUE(button.AutoLoad(300, &parent));
    CRect rect;
    button.GetWindowRect(&rect);
    EXPECT_EQ(rect.Size(), CSize(kWidth, kHeight));
    CBitmapButton missing;
    EXPECT_FALSE(missing.AutoLoad(301, &parent)) << "no up bitmap";
}

struct StateCase {
    UINT state;
    COLORREF colour;
};

TEST_F(BitmapButtonTest, TheStateChoosesTheBitmapAndTheOwnersRequestDrawsIt) {
    CBitmapButton button;
    ASSERT_TRUE(button.AutoLoad(300, &parent));
    const StateCase cases[] = {
        {0, kUpColour},
        {ODS_SELECTED, kDownColour},
        {ODS_FOCUS, kFocusColour},
        {ODS_SELECTED | ODS_FOCUS, kDownColour},
        {ODS_DISABLED, kUpColour},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.state);
        CClientDC dc(&button);
        DRAWITEMSTRUCT draw;
        draw.CtlType = ODT_BUTTON;
        draw.CtlID = 300;
        draw.itemAction = ODA_DRAWENTIRE;
        draw.itemState = c.state;
        draw.hwndItem = ok;
        draw.hDC = dc.m_hDC;
        draw.rcItem = CRect(0, 0, kWidth, kHeight);
        EXPECT_EQ(parent.SendMessage(WM_DRAWITEM, 300, reinterpret_cast<LPARAM>(&draw)), TRUE);
        EXPECT_EQ(dc.GetPixel(kWidth / 2, kHeight / 2), c.colour);
    }
}

}  // namespace
