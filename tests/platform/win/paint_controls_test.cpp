// What the layer paints of lists, combo boxes, scroll bars, a main window's frame with its menu
// bar and scroll bar, and a message box; checked on the drawing logs and the pictures' pixels.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gdi_test_support.h"
#include "pump.h"
#include "test_pictures.h"
#include "win/controls.h"
#include "win/gdi.h"
#include "win/list_controls.h"
#include "win/menus.h"
#include "win/scripted_user.h"
#include "win/windows.h"

namespace {

// The first call that drew the text (a copy: logs are read as temporaries).
std::optional<layer::DrawingRecord> FindText(const std::vector<layer::DrawingRecord>& log, const std::string& text) {
    for (const layer::DrawingRecord& r : log)
        if (r.text == text) return r;
    return std::nullopt;
}

std::vector<const layer::DrawingRecord*> Calls(const std::vector<layer::DrawingRecord>& log, const std::string& call) {
    std::vector<const layer::DrawingRecord*> out;
    for (const layer::DrawingRecord& r : log)
        if (r.call == call) out.push_back(&r);
    return out;
}

int CountOf(const layer::Picture& p, const RECT& r, COLORREF colour) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += p.At(x, y) == colour;
    return n;
}

class PaintedControls : public GdiTest {
protected:
    void SetUp() override {
        GdiTest::SetUp();
        WNDCLASS wc;
        wc.lpszClassName = "GreyPaintTestWindow";
        wc.lpfnWndProc = DefWindowProc;
        wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        ASSERT_NE(RegisterClass(&wc), 0);
        parent = CreateWindow("GreyPaintTestWindow", "", WS_POPUP | WS_VISIBLE, 0, 0, 320, 200, NULL, HMENU(), NULL,
                              nullptr);
    }
    HWND Child(LPCSTR cls, LPCSTR text, DWORD style, RECT r, int id) {
        return CreateWindow(cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                            parent, ChildId(id), NULL, nullptr);
    }
    HWND parent;
};

TEST_F(PaintedControls, AListShowsItsItemsTheSelectionAndTheFocus) {
    HWND list = Child("listbox", "", WS_BORDER | WS_VSCROLL | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT,
                      RECT{10, 10, 150, 80}, 1);
    for (const char* item : {"Monday\t9:00", "Tuesday\t10:30", "Wednesday\t14:00", "Thursday", "Friday", "Saturday"})
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    int stop = 40;
    SendMessage(list, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
    SendMessage(list, LB_SETCURSEL, 1, 0);
    SetFocus(list);
    testsupport::PumpMessages();
    ASSERT_TRUE(layer::WriteWindowPicture(parent, testsupport::PicturePath("list.png")));
    std::vector<layer::DrawingRecord> log = layer::DrawingLog(list);

    std::optional<layer::DrawingRecord> day = FindText(log, "Tuesday");
    std::optional<layer::DrawingRecord> time = FindText(log, "10:30");
    ASSERT_TRUE(day);
    ASSERT_TRUE(time);
    EXPECT_EQ(time->args[0], 2 + 40 * 6 / 4) << "the tab stop, 40 dialog units";
    EXPECT_EQ(day->textColor, GetSysColor(COLOR_HIGHLIGHTTEXT));
    EXPECT_EQ(FindText(log, "Monday").value().textColor, GetSysColor(COLOR_WINDOWTEXT));
    std::vector<const layer::DrawingRecord*> focus = Calls(log, "DrawFocusRect");
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus[0]->args, (std::vector<int>{0, 13, 121, 26})) << "around the caret item, the bar's width left out";

    layer::Picture p = layer::WindowPicture(parent);
    // The list's client starts inside its border at (11, 11); the scroll bar takes its right side.
    EXPECT_EQ(p.At(11 + 100, 11 + 13 + 6), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(p.At(11 + 100, 11 + 6), GetSysColor(COLOR_WINDOW));
    EXPECT_GT(CountOf(p, RECT{11, 11, 134, 24}, GetSysColor(COLOR_WINDOWTEXT)), 30) << "Monday's text";
    EXPECT_GT(CountOf(p, RECT{11, 24, 134, 37}, GetSysColor(COLOR_HIGHLIGHTTEXT)), 30) << "Tuesday's text";
    EXPECT_EQ(p.At(149 - 9, 11 + 3), GetSysColor(COLOR_BTNFACE)) << "the scroll bar's up arrow box";
    EXPECT_EQ(p.At(10, 40), GetSysColor(COLOR_WINDOWFRAME)) << "the border";
}

TEST_F(PaintedControls, ADropDownListShowsItsFieldButtonAndTheDroppedList) {
    HWND combo = Child("combobox", "", CBS_DROPDOWNLIST, RECT{10, 10, 130, 110}, 2);
    for (const char* item : {"Room 1", "Room 2", "Hall"})
        SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SendMessage(combo, CB_SETCURSEL, 2, 0);
    SetFocus(combo);
    testsupport::PumpMessages();
    ASSERT_TRUE(layer::WriteWindowPicture(parent, testsupport::PicturePath("combo.png")));
    RECT r{};
    GetClientRect(combo, &r);
    layer::Picture p = layer::WindowPicture(parent);
    const int button = GetSystemMetrics(SM_CXVSCROLL);
    EXPECT_EQ(p.At(10 + r.right - button + 3, 10 + 3), GetSysColor(COLOR_BTNFACE)) << "the button";
    EXPECT_EQ(p.At(10 + r.right - button + 8, 10 + r.bottom / 2 - 1), GetSysColor(COLOR_BTNTEXT)) << "its arrow";
    EXPECT_EQ(p.At(10 + 40, 10 + 3), GetSysColor(COLOR_HIGHLIGHT)) << "the focused field";
    std::optional<layer::DrawingRecord> text = FindText(layer::DrawingLog(combo), "Hall");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->textColor, GetSysColor(COLOR_HIGHLIGHTTEXT));

    SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
    testsupport::PumpMessages();
    ASSERT_TRUE(layer::WriteScreenPicture(testsupport::PicturePath("combo_dropped.png")));
    layer::Picture screen = layer::ScreenPicture();
    EXPECT_EQ(CountOf(screen, RECT{10, 10 + r.bottom, 130, 110}, GetSysColor(COLOR_HIGHLIGHT)) > 100, true)
        << "the dropped list shows the selected item highlighted";
}

TEST_F(PaintedControls, ADropDownComboShowsItsEditBesideTheButtonAndAMultiLineEditStacksItsLines) {
    HWND combo = Child("combobox", "", CBS_DROPDOWN, RECT{10, 10, 130, 110}, 7);
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Room 2"));
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    HWND notes = Child("edit", "", WS_BORDER | ES_MULTILINE, RECT{10, 50, 160, 100}, 8);
    SetWindowText(notes, "Agenda\r\nBudget");
    testsupport::PumpMessages();
    ASSERT_TRUE(layer::WriteWindowPicture(parent, testsupport::PicturePath("dropdown_and_notes.png")));
    HWND edit = GetWindow(combo, GW_CHILD);
    ASSERT_TRUE(edit);
    EXPECT_TRUE(FindText(layer::DrawingLog(edit), "Room 2"));
    RECT r{};
    GetClientRect(combo, &r);
    layer::Picture p = layer::WindowPicture(parent);
    EXPECT_EQ(p.At(10 + r.right - 17 + 8, 10 + r.bottom / 2 - 1), GetSysColor(COLOR_BTNTEXT)) << "the arrow";
    std::optional<layer::DrawingRecord> first = FindText(layer::DrawingLog(notes), "Agenda");
    std::optional<layer::DrawingRecord> second = FindText(layer::DrawingLog(notes), "Budget");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->args[1], 0);
    EXPECT_EQ(second->args[1], 13) << "one line height down";
}

TEST_F(PaintedControls, AScrollBarShowsArrowsTrackAndThumb) {
    HWND bar = Child("scrollbar", "", SBS_HORZ, RECT{10, 120, 210, 137}, 3);
    SetScrollRange(bar, SB_CTL, 0, 100, FALSE);
    SetScrollPos(bar, SB_CTL, 50, TRUE);
    testsupport::PumpMessages();
    ASSERT_TRUE(layer::WriteWindowPicture(parent, testsupport::PicturePath("scrollbar.png")));
    layer::Picture p = layer::WindowPicture(parent);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(p.At(10, 128), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(p.At(10 + 8, 128), GetSysColor(COLOR_BTNTEXT)) << "the left arrow";
    EXPECT_EQ(p.At(210 - 9, 128), GetSysColor(COLOR_BTNTEXT)) << "the right arrow";
    EXPECT_EQ(p.At(110, 128), face) << "the thumb in the middle";
    std::vector<layer::DrawingRecord> log = layer::DrawingLog(bar);
    std::vector<const layer::DrawingRecord*> fills = Calls(log, "FillRect");
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0]->args, (std::vector<int>{17, 0, 183, 17})) << "the track between the arrows";
    EXPECT_EQ(fills[0]->object, HandleWord(GetSysColorBrush(COLOR_SCROLLBAR)));
}

TEST_F(PaintedControls, AnEditShowsItsSelectionAndCaretWhileFocusedAndMasksAPassword) {
    HWND edit = Child("edit", "Budget review", WS_BORDER, RECT{10, 10, 160, 30}, 4);
    HWND password = Child("edit", "secret", WS_BORDER | ES_PASSWORD, RECT{10, 40, 160, 60}, 5);
    HWND disabled = Child("edit", "Locked", WS_BORDER | WS_DISABLED, RECT{10, 70, 160, 90}, 6);
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 0, 6);
    SendMessage(password, EM_SETSEL, 0, 3);
    testsupport::PumpMessages();
    ASSERT_TRUE(layer::WriteWindowPicture(parent, testsupport::PicturePath("edits.png")));

    std::vector<layer::DrawingRecord> log = layer::DrawingLog(edit);
    std::optional<layer::DrawingRecord> whole = FindText(log, "Budget review");
    std::optional<layer::DrawingRecord> selected = FindText(log, "Budget");
    ASSERT_TRUE(whole && selected);
    EXPECT_EQ(whole->textColor, GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(selected->textColor, GetSysColor(COLOR_HIGHLIGHTTEXT));
    EXPECT_EQ(selected->bkColor, GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(selected->bkMode, OPAQUE);
    std::vector<const layer::DrawingRecord*> lines = Calls(log, "LineTo");
    ASSERT_EQ(lines.size(), 1u) << "the caret";
    const int caretX = lines[0]->args[0];
    layer::Picture p = layer::WindowPicture(parent);
    // The edit's client starts inside its border at (11, 11) and is 18 high: a 13-pixel line at 2.
    EXPECT_EQ(p.At(11 + caretX, 11 + 8), GetSysColor(COLOR_WINDOWTEXT)) << "the caret line";
    EXPECT_EQ(p.At(11 + 2, 11 + 2), GetSysColor(COLOR_HIGHLIGHT)) << "the selection";
    EXPECT_EQ(p.At(11 + caretX + 30, 11 + 1), GetSysColor(COLOR_WINDOW));

    std::vector<layer::DrawingRecord> masked = layer::DrawingLog(password);
    EXPECT_TRUE(FindText(masked, "******"));
    for (const layer::DrawingRecord& r : masked) EXPECT_EQ(r.text.find("sec"), std::string::npos) << r.Describe();
    EXPECT_FALSE(FindText(masked, "***")) << "no selection shown without the focus";
    EXPECT_TRUE(Calls(masked, "LineTo").empty()) << "no caret without the focus";

    std::optional<layer::DrawingRecord> grey = FindText(layer::DrawingLog(disabled), "Locked");
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->textColor, GetSysColor(COLOR_GRAYTEXT));
}

TEST_F(PaintedControls, AMainWindowHasItsFrameCaptionMenuBarAndScrollBar) {
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_STRING, 10, "&File");
    AppendMenu(bar, MF_STRING | MF_GRAYED, 11, "&Edit");
    AppendMenu(bar, MF_STRING | MF_HELP, 12, "&Help");
    HWND main = CreateWindow("GdiTestWindow", "Team Calendar",
                             WS_OVERLAPPEDWINDOW | WS_VSCROLL, 20, 20, 300, 160, NULL, bar, NULL, nullptr);
    ShowWindow(main, SW_SHOW);
    testsupport::PumpMessages();
    ASSERT_TRUE(layer::WriteWindowPicture(main, testsupport::PicturePath("main.png")));
    layer::Picture p = layer::WindowPicture(main);
    ASSERT_EQ(GetActiveWindow(), main);
    EXPECT_EQ(p.At(2, 80), GetSysColor(COLOR_ACTIVEBORDER)) << "the sizing frame";
    EXPECT_EQ(p.At(60, 6), GetSysColor(COLOR_ACTIVECAPTION));
    EXPECT_EQ(p.At(300 - 4 - 3, 12), GetSysColor(COLOR_BTNFACE)) << "the maximize box";
    EXPECT_EQ(p.At(300 - 4 - 9, 12), GetSysColor(COLOR_BTNTEXT)) << "its arrow";
    // The menu bar: rows 23 .. 40 under the caption, its line at 40.
    EXPECT_EQ(p.At(150, 30), GetSysColor(COLOR_MENU));
    EXPECT_EQ(p.At(150, 40), GetSysColor(COLOR_WINDOWFRAME));
    std::vector<layer::DrawingRecord> log = layer::DrawingLog(main);
    std::optional<layer::DrawingRecord> file = FindText(log, "&File");
    std::optional<layer::DrawingRecord> edit = FindText(log, "&Edit");
    std::optional<layer::DrawingRecord> help = FindText(log, "&Help");
    ASSERT_TRUE(file && edit && help);
    EXPECT_EQ(file->textColor, GetSysColor(COLOR_MENUTEXT));
    EXPECT_EQ(edit->textColor, GetSysColor(COLOR_GRAYTEXT)) << "a greyed item";
    EXPECT_GT(help->args[0], 220) << "the help item at the right";
    EXPECT_LT(file->args[0], 20);
    EXPECT_GT(CountOf(p, RECT{4, 23, 60, 40}, GetSysColor(COLOR_MENUTEXT)), 20);
    EXPECT_GT(CountOf(p, RECT{40, 23, 100, 40}, GetSysColor(COLOR_GRAYTEXT)), 10);
    RECT client{};
    GetClientRect(main, &client);
    EXPECT_EQ(p.At(4 + client.right + 8, 41 + 4), GetSysColor(COLOR_BTNFACE)) << "the scroll bar's up box";

    // Another window taking the activation greys the caption.
    HWND other = CreateWindow("GdiTestWindow", "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 200, 100, 80, NULL,
                              HMENU(), NULL, nullptr);
    SetActiveWindow(other);
    testsupport::PumpMessages();
    EXPECT_EQ(layer::WindowPicture(main).At(60, 6), GetSysColor(COLOR_INACTIVECAPTION));
}

TEST_F(PaintedControls, AMessageBoxHasItsIconTextAndButtons) {
    const struct {
        UINT icon;
        COLORREF fill;
        COLORREF mark;
    } cases[] = {
        {MB_ICONHAND, RGB(255, 0, 0), RGB(255, 255, 255)},
        {MB_ICONQUESTION, RGB(255, 255, 255), RGB(0, 0, 0)},
        {MB_ICONEXCLAMATION, RGB(255, 255, 0), RGB(0, 0, 0)},
        {MB_ICONASTERISK, RGB(255, 255, 255), RGB(0, 0, 255)},
    };
    for (const auto& c : cases) {
        layer::Picture box;
        std::vector<layer::DrawingRecord> textLog;
        layer::script::ExpectBox("The file could not be saved.")
            .Inspect("its picture", [&](HWND hwnd) {
                testsupport::PumpMessages();
                box = layer::WindowPicture(hwnd);
                if (c.icon == MB_ICONEXCLAMATION)
                    layer::WriteWindowPicture(hwnd, testsupport::PicturePath("message_box.png"));
                for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
                    for (const layer::DrawingRecord& r : layer::DrawingLog(child)) textLog.push_back(r);
            })
            .Click(IDOK);
        MessageBox(parent, "The file could not be saved.", "Save", MB_OKCANCEL | c.icon);
        ASSERT_GT(box.width, 0);
        EXPECT_EQ(box.At(box.width / 3, 8), GetSysColor(COLOR_ACTIVECAPTION));
        // The icon lies in the left third under the caption: its sign and its mark.
        RECT iconArea{0, 23, box.width / 3, box.height};
        EXPECT_GT(CountOf(box, iconArea, c.fill), 200) << c.icon;
        EXPECT_GT(CountOf(box, iconArea, c.mark), 20) << c.icon;
        EXPECT_GT(CountOf(box, RECT{0, 23, box.width, box.height}, GetSysColor(COLOR_BTNHIGHLIGHT)), 80)
            << "two raised buttons";
        for (const char* text : {"The file could not be saved.", "OK", "Cancel"})
            EXPECT_TRUE(FindText(textLog, text)) << text;
    }
}

}  // namespace
