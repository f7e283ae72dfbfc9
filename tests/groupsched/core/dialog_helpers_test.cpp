// Enabling one dialog control, and fonts made by point size for a device context.
#include <gtest/gtest.h>

#include "groupsched/core/dialog_helpers.h"
#include "win/windows.h"

namespace {

// The result is 1 for disabling as well as for enabling, so it says that the control was found,
// not what state it was in before; an id without a control gives 0.
TEST(EnableDialogItem, EnablesOneControlAndSaysWhenThereIsNone) {
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "HelperTestDialog";
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND dialog = CreateWindow("HelperTestDialog", "", WS_POPUP, 0, 0, 100, 100, NULL, NULL, NULL, nullptr);
    HWND control = CreateWindow("button", "OK", WS_CHILD, 0, 0, 40, 14, dialog, ChildId(1010), NULL, nullptr);
    EXPECT_EQ(EnableDialogItem(dialog, 1010, FALSE), 1);
    EXPECT_FALSE(IsWindowEnabled(control));
    EXPECT_EQ(EnableDialogItem(dialog, 1010, TRUE), 1);
    EXPECT_TRUE(IsWindowEnabled(control));
    EXPECT_EQ(EnableDialogItem(dialog, 1011, FALSE), 0);
}

LOGFONT FontMade(BOOL italic, BOOL bold, int points, LPCSTR face, int windowExtent = 1, int viewportExtent = 1) {
    CDC dc;
    dc.Attach(GetDC(NULL));
    // Equal extents leave the default mode of one unit a pixel. Unequal ones need MM_ANISOTROPIC
    // set first, because the default mode ignores extents.
    if (windowExtent != viewportExtent) {
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(windowExtent, windowExtent);
        dc.SetViewportExt(viewportExtent, viewportExtent);
    }
    CFont font;
    CreatePointSizeFont(italic, FALSE, bold, points, face, &dc, &font);
    LOGFONT made{};
    GetObject(font.m_hObject, sizeof made, &made);
    // Detached before the release, since a CDC that still held the handle would delete it in its
    // destructor, and a handle from GetDC has to go back through ReleaseDC.
    ReleaseDC(NULL, dc.Detach());
    return made;
}

TEST(CreatePointSizeFont, HeightFollowsResolutionAndMappingAndTheFaceSetsTheCharacterSet) {
    struct Case {
        int points;
        LPCSTR face;
        BOOL bold;
        int windowExtent, viewportExtent;
        int height;
        int weight;
        BYTE charSet;
    };
    // Heights are negative because they measure the characters and not the cell. Scaling comes
    // before the cut: 8 points at 200 to 100 is 10.67 x 2 = 21.33, giving 21, where cutting first
    // would give 20.
    const Case cases[] = {
        {8, "Helv", FALSE, 1, 1, -10, 400, 0},         // 8 / 72 x 96 = 10.67, cut
        {9, "MS Sans Serif", TRUE, 1, 1, -12, 700, 0},
        {8, "Helv", FALSE, 200, 100, -21, 400, 0},     // two logical units a pixel
        {10, "ROMAN", FALSE, 1, 1, -13, 400, 255},
        {10, "Roman", FALSE, 1, 1, -13, 400, 0},       // the faces compare exactly
        {10, "SYMBOL", FALSE, 1, 1, -13, 400, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        LOGFONT f = FontMade(FALSE, c.bold, c.points, c.face, c.windowExtent, c.viewportExtent);
        EXPECT_EQ(f.lfHeight, c.height);
        EXPECT_EQ(f.lfWeight, c.weight);
        EXPECT_EQ(f.lfCharSet, c.charSet);
        EXPECT_EQ(f.lfQuality, 1) << "draft";
        EXPECT_STREQ(f.lfFaceName, c.face);
    }
    EXPECT_EQ(FontMade(TRUE, FALSE, 8, "Helv").lfItalic, 1);
}

}  // namespace
