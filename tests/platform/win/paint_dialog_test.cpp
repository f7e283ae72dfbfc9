// What the layer paints of a dialog: the frame and caption, push buttons, an edit with its text,
// check boxes and radio buttons, a group box and statics, in the plain grey style; checked on
// the drawing logs and on the pixels of the dialog's picture.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gdi_test_support.h"
#include "pump.h"
#include "test_pictures.h"
#include "win/controls.h"
#include "win/dialogs.h"
#include "win/gdi.h"
#include "win/windows.h"

namespace {

constexpr WORD kMeetingDialog = 300;
constexpr int kSubject = 301;
constexpr int kRemind = 302;
constexpr int kEarly = 303;
constexpr int kLate = 304;
constexpr int kHelp = 305;
constexpr int kLabel = 306;
constexpr int kGroup = 307;

const layer::DialogTemplate kDialogs[] = {
    {kMeetingDialog, WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, "Meeting", 10,
     10, 190, 100, "MS Sans Serif", 8,
     {
         {kLabel, "static", "&Subject:", SS_LEFT, 6, 8, 40, 8},
         {kSubject, "edit", "Budget review", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 48, 6, 80, 12},
         // The group box comes before the controls it frames, as templates have it.
         {kGroup, "button", "Reminder", BS_GROUPBOX, 6, 24, 122, 54},
         {kRemind, "button", "&Remind me", BS_AUTOCHECKBOX | WS_TABSTOP, 12, 36, 70, 10},
         {kEarly, "button", "&Early", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 12, 50, 50, 10},
         {kLate, "button", "&Late", BS_AUTORADIOBUTTON, 12, 62, 50, 10},
         {IDOK, "button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 140, 6, 44, 14},
         {IDCANCEL, "button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 140, 24, 44, 14},
         {kHelp, "button", "&Help", BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, 140, 42, 44, 14},
     }},
};
const layer::ResourceTable kResources{.dialogs = kDialogs};
const layer::ModuleResources resources{kResources};

BOOL CALLBACK MeetingProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG) return FALSE;
    CheckDlgButton(dialog, kRemind, BST_CHECKED);
    CheckDlgButton(dialog, kEarly, BST_CHECKED);
    return TRUE;
}

RECT WindowRectIn(HWND dialog, HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    RECT d{};
    GetWindowRect(dialog, &d);
    return RECT{r.left - d.left, r.top - d.top, r.right - d.left, r.bottom - d.top};
}

int CountOf(const layer::Picture& p, const RECT& r, COLORREF colour) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += p.At(x, y) == colour;
    return n;
}

// The first call that drew the text (a copy: logs are read as temporaries).
std::optional<layer::DrawingRecord> FindText(const std::vector<layer::DrawingRecord>& log, const std::string& text) {
    for (const layer::DrawingRecord& r : log)
        if (r.text == text) return r;
    return std::nullopt;
}

class PaintedDialog : public testing::Test {
protected:
    void SetUp() override {
        dialog = CreateDialog(resources.instance(), MAKEINTRESOURCE(kMeetingDialog), NULL, MeetingProc);
        ASSERT_TRUE(dialog);
        testsupport::PumpMessages();
        picture = layer::WindowPicture(dialog);
        ASSERT_TRUE(layer::WriteWindowPicture(dialog, testsupport::PicturePath("dialog.png")));
    }
    HWND Item(int id) const { return GetDlgItem(dialog, id); }
    RECT RectOf(int id) const { return WindowRectIn(dialog, Item(id)); }

    HWND dialog;
    layer::Picture picture;
};

TEST_F(PaintedDialog, FrameAndCaptionAreThoseOfAnActiveDialog) {
    const COLORREF caption = GetSysColor(COLOR_ACTIVECAPTION);
    ASSERT_EQ(GetActiveWindow(), dialog);
    EXPECT_EQ(picture.At(0, 0), GetSysColor(COLOR_WINDOWFRAME)) << "the outline";
    EXPECT_EQ(picture.At(2, picture.height / 2), caption) << "an active dialog frame has the caption colour";
    // Caption rows 4 .. 21 under a 4-pixel frame; the system-menu box takes the first 18 columns.
    EXPECT_EQ(picture.At(picture.width / 4, 5), caption);
    EXPECT_EQ(picture.At(picture.width - 10, 20), caption);
    EXPECT_EQ(picture.At(picture.width / 2, 22), GetSysColor(COLOR_WINDOWFRAME)) << "the line under the caption";
    EXPECT_EQ(picture.At(8, 8), GetSysColor(COLOR_BTNFACE)) << "the system-menu box";
    EXPECT_GT(CountOf(picture, RECT{30, 4, picture.width - 4, 22}, GetSysColor(COLOR_CAPTIONTEXT)), 20)
        << "the title in white";
    EXPECT_TRUE(FindText(layer::DrawingLog(dialog), "Meeting"));
    RECT client{};
    GetClientRect(dialog, &client);
    EXPECT_EQ(picture.At(4 + client.right - 2, 23 + client.bottom - 2), GetSysColor(COLOR_BTNFACE))
        << "a grey dialog";
}

TEST_F(PaintedDialog, PushButtonsAreRaisedGreyFacesTheDefaultOneOutlinedTwice) {
    RECT ok = RectOf(IDOK);
    RECT cancel = RectOf(IDCANCEL);
    const COLORREF black = GetSysColor(COLOR_WINDOWFRAME);
    EXPECT_EQ(picture.At(ok.left + 5, ok.top), black);
    EXPECT_EQ(picture.At(ok.left + 5, ok.top + 1), black) << "the default button's second outline";
    EXPECT_EQ(picture.At(ok.left + 5, ok.top + 2), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(picture.At(cancel.left + 5, cancel.top + 1), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(picture.At(cancel.left + 5, cancel.bottom - 2), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(picture.At(cancel.left + 4, (cancel.top + cancel.bottom) / 2), GetSysColor(COLOR_BTNFACE));
    EXPECT_GT(CountOf(picture, cancel, GetSysColor(COLOR_BTNTEXT)) - 2 * (cancel.right - cancel.left), 10)
        << "the text besides the outline";
    std::optional<layer::DrawingRecord> text = FindText(layer::DrawingLog(Item(IDCANCEL)), "Cancel");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->textColor, GetSysColor(COLOR_BTNTEXT));
}

TEST_F(PaintedDialog, ADisabledButtonsTextIsGrey) {
    std::optional<layer::DrawingRecord> text = FindText(layer::DrawingLog(Item(kHelp)), "&Help");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->textColor, GetSysColor(COLOR_GRAYTEXT));
    RECT help = RectOf(kHelp);
    EXPECT_GT(CountOf(picture, help, GetSysColor(COLOR_GRAYTEXT)), 10);
    EXPECT_EQ(CountOf(picture, RECT{help.left + 3, help.top + 3, help.right - 3, help.bottom - 3},
                      GetSysColor(COLOR_BTNTEXT)),
              0)
        << "nothing inside drawn black";
}

TEST_F(PaintedDialog, TheEditShowsItsTextOnWhiteInsideABorder) {
    RECT edit = RectOf(kSubject);
    EXPECT_EQ(picture.At(edit.left, edit.top + 3), GetSysColor(COLOR_WINDOWFRAME)) << "the border";
    EXPECT_EQ(picture.At(edit.right - 3, edit.top + 3), GetSysColor(COLOR_WINDOW));
    EXPECT_GT(CountOf(picture, edit, GetSysColor(COLOR_WINDOWTEXT)) - 2 * (edit.right - edit.left), 40);
    EXPECT_TRUE(FindText(layer::DrawingLog(Item(kSubject)), "Budget review"));
}

TEST_F(PaintedDialog, MarksShowTheChecks) {
    RECT remind = RectOf(kRemind);
    int boxTop = remind.top + (remind.bottom - remind.top - 12) / 2;
    const COLORREF black = GetSysColor(COLOR_WINDOWTEXT);
    // The X: both diagonals of the 12 x 12 box.
    for (int i = 2; i < 10; ++i) {
        EXPECT_EQ(picture.At(remind.left + i, boxTop + i), black) << i;
        EXPECT_EQ(picture.At(remind.left + i, boxTop + 11 - i), black) << i;
    }
    EXPECT_EQ(picture.At(remind.left + 1, boxTop + 5), GetSysColor(COLOR_WINDOW)) << "inside the box";
    RECT early = RectOf(kEarly), late = RectOf(kLate);
    auto dotCentre = [&](const RECT& r) { return picture.At(r.left + 6, r.top + (r.bottom - r.top - 12) / 2 + 6); };
    EXPECT_EQ(dotCentre(early), black) << "the checked radio button's dot";
    EXPECT_EQ(dotCentre(late), GetSysColor(COLOR_WINDOW));
}

TEST_F(PaintedDialog, TheGroupBoxTextBreaksItsTopLineAndStaticsShowTheirText) {
    RECT group = RectOf(kGroup);
    std::vector<layer::DrawingRecord> log = layer::DrawingLog(Item(kGroup));
    ASSERT_TRUE(FindText(log, "Reminder"));
    int lineY = group.top + 13 / 2;
    EXPECT_EQ(picture.At(group.left + 3, lineY), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(picture.At(group.right - 3, lineY), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(picture.At(group.left + 8, lineY), GetSysColor(COLOR_BTNFACE)) << "broken by the text";
    std::optional<layer::DrawingRecord> label = FindText(layer::DrawingLog(Item(kLabel)), "&Subject:");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->textColor, GetSysColor(COLOR_BTNTEXT));
    EXPECT_GT(CountOf(picture, RectOf(kLabel), GetSysColor(COLOR_BTNTEXT)), 20);
}

TEST_F(PaintedDialog, TheFocusedButtonShowsItsFocusAndAPushedOneItsInvertedBevel) {
    RECT cancel = RectOf(IDCANCEL);
    SetFocus(Item(IDCANCEL));
    SendMessage(Item(IDCANCEL), BM_SETSTATE, TRUE, 0);
    layer::ClearDrawingLog(Item(IDCANCEL));
    testsupport::PumpMessages();
    ASSERT_TRUE(layer::WriteWindowPicture(dialog, testsupport::PicturePath("dialog_pushed.png")));
    std::vector<layer::DrawingRecord> log = layer::DrawingLog(Item(IDCANCEL));
    int focus = 0;
    for (const layer::DrawingRecord& r : log) focus += r.call == "DrawFocusRect";
    EXPECT_EQ(focus, 1);
    layer::Picture p = layer::WindowPicture(dialog);
    EXPECT_EQ(p.At(cancel.left + 5, cancel.top + 1), GetSysColor(COLOR_BTNSHADOW)) << "the shadow moves to the top";
    EXPECT_EQ(p.At(cancel.left + 5, cancel.bottom - 2), GetSysColor(COLOR_BTNFACE));
}

}  // namespace
