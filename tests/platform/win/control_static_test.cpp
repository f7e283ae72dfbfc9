// Static controls: text and kinds kept, no focus and no notifications from clicks, icons set by
// message or named by the text of an SS_ICON static.
#include <string>

#include "control_test_parent.h"
#include "win/resources.h"

namespace {

// Icons of the system (no instance) stand in for a module's: the static passes on the instance it
// was created with.
HICON StockIcon(WORD id) { return LoadIcon(NULL, MAKEINTRESOURCE(id)); }

class Static : public ControlTest {
protected:
    HWND MakeStatic(DWORD style, const char* text, WORD id = 0xFFFF) {
        return Make("static", text, style, RECT{10, 10, 200, 30}, id);
    }
    HWND MakeIconStatic(const char* text) {
        HWND hwnd = CreateWindow("STATIC", text, WS_CHILD | WS_VISIBLE | SS_ICON, 10, 10, 32, 32, parent_, ChildId(5),
                                 NULL, nullptr);
        EXPECT_TRUE(hwnd);
        return hwnd;
    }
};

TEST_F(Static, KeepsItsTextAndKindAndAnswersAsAStatic) {
    const DWORD kinds[] = {SS_LEFT, SS_CENTER, SS_RIGHT, SS_BLACKFRAME, SS_GRAYRECT, SS_SIMPLE,
                           SS_LEFTNOWORDWRAP | SS_NOPREFIX};
    for (DWORD kind : kinds) {
        HWND label = MakeStatic(kind, "&Description:");
        char text[32] = {};
        GetWindowText(label, text, sizeof text);
        EXPECT_STREQ(text, "&Description:");
        EXPECT_EQ(static_cast<DWORD>(GetWindowLong(label, GWL_STYLE)) & 0xFFFF, kind);
        EXPECT_EQ(SendMessage(label, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
        SetWindowText(label, "Start Time:");
        EXPECT_EQ(GetWindowTextLength(label), 11);
        DestroyWindow(label);
    }
}

TEST_F(Static, AClickTakesNoFocusAndGoesThroughToWhatLiesBelow) {
    HWND edit = Make("edit", "", 0, RECT{10, 100, 200, 120}, 2);
    HWND label = MakeStatic(SS_RIGHT, "Duration:", 3);
    EXPECT_EQ(WindowFromPoint(layer::input::CentreOf(label)), parent_);
    SetFocus(edit);
    Notices().clear();
    ClickOn(label);
    layer::input::DoubleClick(layer::input::CentreOf(label));
    testsupport::PumpMessages();
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_TRUE(Notices().empty());
    EXPECT_FALSE(GetCapture());
}

TEST_F(Static, AnIconStaticLoadsTheIconItsTextNames) {
    struct {
        const char* text;
        HICON expected;
    } cases[] = {
        {"#32512", StockIcon(32512)},
        {"#32515", StockIcon(32515)},
        {"APPICON", NULL},  // no such name without a module
        {"", NULL},
    };
    ASSERT_TRUE(cases[0].expected);
    ASSERT_NE(cases[0].expected, cases[1].expected);
    for (const auto& c : cases) {
        HWND icon = MakeIconStatic(c.text);
        EXPECT_EQ(SendMessage(icon, STM_GETICON, 0, 0), c.expected.value()) << c.text;
        DestroyWindow(icon);
    }
}

TEST_F(Static, SetIconReturnsTheOldIconAndFontIsKept) {
    HWND icon = MakeIconStatic("#32512");
    HICON other = StockIcon(32516);
    EXPECT_EQ(SendMessage(icon, STM_SETICON, other.value(), 0), StockIcon(32512).value());
    EXPECT_EQ(SendMessage(icon, STM_GETICON, 0, 0), other.value());

    HWND label = MakeStatic(SS_LEFT, "x");
    EXPECT_EQ(SendMessage(label, STM_GETICON, 0, 0), 0);
    SendMessage(label, WM_SETFONT, 0x4567, FALSE);
    EXPECT_EQ(SendMessage(label, WM_GETFONT, 0, 0), 0x4567);
}

}  // namespace
