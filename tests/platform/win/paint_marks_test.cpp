// Check boxes in each of their states, radio buttons, and statics of each kind, each a case of a
// table: the pixels of their marks and shapes and where their text was drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gdi_test_support.h"
#include "pump.h"
#include "win/controls.h"
#include "win/gdi.h"
#include "win/windows.h"

namespace {

class PaintedMarks : public testing::Test {
protected:
    void SetUp() override {
        WNDCLASS wc;
        wc.lpszClassName = "MarksParent";
        wc.lpfnWndProc = DefWindowProc;
        wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        ASSERT_NE(RegisterClass(&wc), 0);
        parent = CreateWindow("MarksParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 100, NULL, HMENU(), NULL, nullptr);
    }
    // A control at (10, 10), 120 x 20, painted; the picture of the parent.
    layer::Picture Show(LPCSTR cls, LPCSTR text, DWORD style, UINT check = 0) {
        control = CreateWindow(cls, text, WS_CHILD | WS_VISIBLE | style, 10, 10, 120, 20, parent, ChildId(1), NULL,
                               nullptr);
        if (check) SendMessage(control, BM_SETCHECK, check, 0);
        testsupport::PumpMessages();
        return layer::WindowPicture(parent);
    }
    std::vector<layer::DrawingRecord> TextCalls() const {
        std::vector<layer::DrawingRecord> out;
        for (const layer::DrawingRecord& r : layer::DrawingLog(control))
            if (!r.text.empty()) out.push_back(r);
        return out;
    }
    HWND parent;
    HWND control;
};

// The 12 x 12 mark sits at the left, centred in the 20-pixel height: rows 14 .. 25.
constexpr int kBoxLeft = 10, kBoxTop = 14;

TEST_F(PaintedMarks, CheckBoxesShowEachState) {
    const COLORREF white = GetSysColor(COLOR_WINDOW), black = GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF face = GetSysColor(COLOR_BTNFACE), shadow = GetSysColor(COLOR_BTNSHADOW);
    const struct {
        DWORD style;
        UINT check;
        COLORREF onDiagonal;  // (5, 5) of the box
        COLORREF offDiagonal; // (2, 6)
    } cases[] = {
        {BS_CHECKBOX, BST_UNCHECKED, white, white},
        {BS_AUTOCHECKBOX, BST_CHECKED, black, white},
        {BS_3STATE, BST_INDETERMINATE, shadow, face},
    };
    for (const auto& c : cases) {
        layer::Picture p = Show("button", "&Private", c.style, c.check);
        EXPECT_EQ(p.At(kBoxLeft, kBoxTop + 6), GetSysColor(COLOR_WINDOWFRAME)) << c.style;
        EXPECT_EQ(p.At(kBoxLeft + 11, kBoxTop + 6), GetSysColor(COLOR_WINDOWFRAME)) << c.style;
        EXPECT_EQ(p.At(kBoxLeft + 5, kBoxTop + 5), c.onDiagonal) << c.style;
        EXPECT_EQ(p.At(kBoxLeft + 2, kBoxTop + 6), c.offDiagonal) << c.style;
        std::vector<layer::DrawingRecord> texts = TextCalls();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "&Private");
        EXPECT_EQ(texts[0].args[0], 12 + 4) << "the text after the box and a gap";
        DestroyWindow(control);
    }
}

TEST_F(PaintedMarks, RadioButtonsShowTheirDotAndTheFocusedOneItsRectangle) {
    layer::Picture off = Show("button", "&Weekly", BS_RADIOBUTTON);
    EXPECT_EQ(off.At(kBoxLeft + 6, kBoxTop + 6), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(off.At(kBoxLeft + 6, kBoxTop), GetSysColor(COLOR_WINDOWFRAME)) << "the circle's top";
    DestroyWindow(control);
    layer::Picture on = Show("button", "&Weekly", BS_RADIOBUTTON, BST_CHECKED);
    EXPECT_EQ(on.At(kBoxLeft + 6, kBoxTop + 6), GetSysColor(COLOR_WINDOWTEXT));
    SetFocus(control);
    testsupport::PumpMessages();
    int focus = 0;
    for (const layer::DrawingRecord& r : layer::DrawingLog(control)) focus += r.call == "DrawFocusRect";
    EXPECT_EQ(focus, 1);
}

TEST_F(PaintedMarks, LeftTextPutsTheBoxAtTheRight) {
    layer::Picture p = Show("button", "Done", BS_AUTOCHECKBOX | BS_LEFTTEXT, BST_CHECKED);
    EXPECT_EQ(p.At(10 + 120 - 12 + 5, kBoxTop + 5), GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(TextCalls().at(0).args[0], 0);
}

TEST_F(PaintedMarks, StaticsShowTheirKind) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const struct {
        DWORD style;
        COLORREF inside;  // (60, 10) of the static
        COLORREF edge;    // (60, 0)
    } shapes[] = {
        {SS_BLACKRECT, GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME)},
        {SS_WHITERECT, GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOW)},
        {SS_BLACKFRAME, face, GetSysColor(COLOR_WINDOWFRAME)},
    };
    for (const auto& c : shapes) {
        layer::Picture p = Show("static", "", c.style);
        EXPECT_EQ(p.At(10 + 60, 10 + 10), c.inside) << c.style;
        EXPECT_EQ(p.At(10 + 60, 10), c.edge) << c.style;
        DestroyWindow(control);
    }
    // Where the text's first ink lies across the 120-pixel static.
    const struct {
        DWORD style;
        int from;
        int to;
    } texts[] = {{SS_LEFT, 0, 3}, {SS_CENTER, 40, 60}, {SS_RIGHT, 85, 120}};
    for (const auto& c : texts) {
        layer::Picture p = Show("static", "Room", c.style);
        ASSERT_EQ(TextCalls().size(), 1u) << c.style;
        EXPECT_EQ(TextCalls()[0].textColor, GetSysColor(COLOR_BTNTEXT));
        int first = -1;
        for (int x = 0; x < 120 && first < 0; ++x)
            for (int y = 0; y < 20; ++y)
                if (p.At(10 + x, 10 + y) == GetSysColor(COLOR_BTNTEXT)) {
                    first = x;
                    break;
                }
        EXPECT_GE(first, c.from) << c.style;
        EXPECT_LT(first, c.to) << c.style;
        EXPECT_EQ(p.At(10 + 1, 10 + 18), face) << "on the dialog colour";
        DestroyWindow(control);
    }
}

}  // namespace
