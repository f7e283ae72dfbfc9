// The edit control: typing within the limit and case rules, passwords, read-only, selection by keys
// and by message, replacing the selection, the modify flag, lines, the mouse, undo and the
// notifications its parent receives.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "control_test_parent.h"
#include "win/gdi.h"

namespace {

constexpr WORD kEditId = 101;

struct Selection {
    int start = 0;
    int end = 0;
    friend bool operator==(const Selection&, const Selection&) = default;
};

std::ostream& operator<<(std::ostream& out, const Selection& s) { return out << "(" << s.start << ", " << s.end << ")"; }

Selection SelectionOf(HWND edit) {
    DWORD end = 0xFFFF;
    auto packed = static_cast<DWORD>(SendMessage(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&end)));
    EXPECT_EQ(HIWORD(packed), end) << "EM_GETSEL's result and its end pointer disagree";
    return Selection{LOWORD(packed), HIWORD(packed)};
}

std::string TextOf(HWND edit) {
    std::string text(static_cast<std::size_t>(GetWindowTextLength(edit)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowText(edit, text.data(), static_cast<int>(text.size()))));
    return text;
}

void Select(HWND edit, int start, int end) { SendMessage(edit, EM_SETSEL, static_cast<WPARAM>(start), end); }

class Edit : public ControlTest {
protected:
    HWND MakeEdit(DWORD style, const char* text = "") {
        return Make("edit", text, WS_BORDER | WS_TABSTOP | style, RECT{10, 10, 210, 110}, kEditId);
    }
    // The person types into the control that has the focus.
    static void TypeInto(HWND edit, const std::string& text) {
        SetFocus(edit);
        layer::input::Type(text);
        testsupport::PumpMessages();
    }
    static void Press(UINT virtualKey, bool shift = false, bool control = false) {
        if (shift) layer::input::KeyDown(VK_SHIFT);
        if (control) layer::input::KeyDown(VK_CONTROL);
        layer::input::PressKey(virtualKey);
        if (control) layer::input::KeyUp(VK_CONTROL);
        if (shift) layer::input::KeyUp(VK_SHIFT);
        testsupport::PumpMessages();
    }
    static std::size_t Beeps() { return layer::RecordedOf("beep").size(); }
    static std::size_t Count(WORD code) {
        std::vector<WORD> codes = CommandCodes();
        return static_cast<std::size_t>(std::count(codes.begin(), codes.end(), code));
    }
};

struct TypingCase {
    const char* name;
    DWORD style;
    UINT limit;  // 0: the default
    const char* typed;
    const char* expected;
    std::size_t refused;  // characters refused, each with a beep and EN_MAXTEXT
};

TEST_F(Edit, TypedTextHonoursTheLimitAndTheCase) {
    const TypingCase cases[] = {
        {"upper case within limit", ES_UPPERCASE, 5, "abc12xyz", "ABC12", 3},
        {"lower case", ES_LOWERCASE, 0, "MiXeD Case!", "mixed case!", 0},
        {"plain, limit exact", 0, 4, "a1B2", "a1B2", 0},
        {"plain, one over", 0, 3, "a1B2", "a1B", 1},
        {"upper case password", ES_PASSWORD | ES_UPPERCASE, 7, "Secret1x", "SECRET1", 1},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        layer::ClearRecording();
        HWND edit = MakeEdit(c.style);
        if (c.limit) SendMessage(edit, EM_LIMITTEXT, c.limit, 0);
        Notices().clear();
        TypeInto(edit, c.typed);
        EXPECT_EQ(TextOf(edit), c.expected);
        EXPECT_EQ(Beeps(), c.refused);
        EXPECT_EQ(Count(EN_MAXTEXT), c.refused);
        EXPECT_EQ(Count(EN_CHANGE), std::string(c.expected).size());
        DestroyWindow(edit);
    }
}

TEST_F(Edit, TheDefaultLimitIs30000AndLimitZeroIsTheLargest) {
    HWND edit = MakeEdit(0);
    EXPECT_EQ(SendMessage(edit, EM_GETLIMITTEXT, 0, 0), 30000);
    // Text set by a program may reach the limit; typing stops there.
    SetWindowText(edit, std::string(29999, 'x').c_str());
    Select(edit, 29999, 29999);
    TypeInto(edit, "ab");
    EXPECT_EQ(GetWindowTextLength(edit), 30000);
    EXPECT_EQ(TextOf(edit).substr(29998), "xa");
    EXPECT_EQ(Beeps(), 1u);

    SendMessage(edit, EM_LIMITTEXT, 0, 0);
    EXPECT_EQ(SendMessage(edit, EM_GETLIMITTEXT, 0, 0), 65535);
    TypeInto(edit, "b");
    EXPECT_EQ(GetWindowTextLength(edit), 30001);
}

TEST_F(Edit, TypingReplacesTheSelectionAndTheLimitCountsWhatRemains) {
    HWND edit = MakeEdit(0, "abc");
    SendMessage(edit, EM_LIMITTEXT, 3, 0);
    Select(edit, 1, 3);
    TypeInto(edit, "XYZ");
    EXPECT_EQ(TextOf(edit), "aXY");
    EXPECT_EQ(Beeps(), 1u);
}

TEST_F(Edit, CaseFoldsTextSetByProgramsToo) {
    HWND upper = MakeEdit(ES_UPPERCASE, "Made upper");
    EXPECT_EQ(TextOf(upper), "MADE UPPER");
    SetWindowText(upper, "mixed Text 1");
    EXPECT_EQ(TextOf(upper), "MIXED TEXT 1");
    Select(upper, 0, -1);
    SendMessage(upper, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("replaced"));
    EXPECT_EQ(TextOf(upper), "REPLACED");

    HWND lower = MakeEdit(ES_LOWERCASE, "Made LOWER");
    EXPECT_EQ(TextOf(lower), "made lower");
}

TEST_F(Edit, APasswordKeepsTheRealTextAndAnswersForItsMaskCharacter) {
    HWND edit = MakeEdit(ES_PASSWORD);
    EXPECT_EQ(SendMessage(edit, EM_GETPASSWORDCHAR, 0, 0), '*');
    TypeInto(edit, "Open Sesame");
    EXPECT_EQ(TextOf(edit), "Open Sesame");
    EXPECT_EQ(GetWindowTextLength(edit), 11);

    SendMessage(edit, EM_SETPASSWORDCHAR, '#', 0);
    EXPECT_EQ(SendMessage(edit, EM_GETPASSWORDCHAR, 0, 0), '#');
    EXPECT_TRUE(GetWindowLong(edit, GWL_STYLE) & ES_PASSWORD);
    SendMessage(edit, EM_SETPASSWORDCHAR, 0, 0);
    EXPECT_EQ(SendMessage(edit, EM_GETPASSWORDCHAR, 0, 0), 0);
    EXPECT_FALSE(GetWindowLong(edit, GWL_STYLE) & ES_PASSWORD);
    EXPECT_EQ(TextOf(edit), "Open Sesame");

    HWND plain = MakeEdit(0);
    EXPECT_EQ(SendMessage(plain, EM_GETPASSWORDCHAR, 0, 0), 0);
}

TEST_F(Edit, ReadOnlyRefusesTypingAndEditingKeysButNotSelection) {
    HWND edit = MakeEdit(ES_READONLY, "fixed");
    Select(edit, 5, 5);
    Notices().clear();
    TypeInto(edit, "abc");
    Press(VK_BACK);
    Press(VK_DELETE);
    Press(VK_HOME);
    Press(VK_DELETE);
    EXPECT_EQ(TextOf(edit), "fixed");
    EXPECT_EQ(Count(EN_CHANGE), 0u);
    EXPECT_FALSE(SendMessage(edit, EM_GETMODIFY, 0, 0));
    Press(VK_END, true);
    EXPECT_EQ(SelectionOf(edit), (Selection{0, 5}));

    EXPECT_TRUE(SendMessage(edit, EM_SETREADONLY, FALSE, 0));
    EXPECT_FALSE(GetWindowLong(edit, GWL_STYLE) & ES_READONLY);
    TypeInto(edit, "open");
    EXPECT_EQ(TextOf(edit), "open");

    SendMessage(edit, EM_SETREADONLY, TRUE, 0);
    EXPECT_TRUE(GetWindowLong(edit, GWL_STYLE) & ES_READONLY);
    TypeInto(edit, "x");
    EXPECT_EQ(TextOf(edit), "open");
}

struct Key {
    UINT vk;
    bool shift = false;
    bool control = false;
};

struct KeyCase {
    const char* name;
    Selection before;  // set with EM_SETSEL (start, end): the caret goes to end
    std::vector<Key> keys;
    Selection after;
    const char* text;  // the text afterwards
};

TEST_F(Edit, KeysMoveTheCaretExtendTheSelectionWithShiftAndDelete) {
    const char* initial = "hello big world";
    const KeyCase cases[] = {
        {"shift right three times", {0, 0}, {{VK_RIGHT, true}, {VK_RIGHT, true}, {VK_RIGHT, true}}, {0, 3}, initial},
        {"shift home from the middle", {5, 5}, {{VK_HOME, true}}, {0, 5}, initial},
        {"shift end from the start", {0, 0}, {{VK_END, true}}, {0, 15}, initial},
        {"shift left then right shrinks", {6, 9}, {{VK_LEFT, true}, {VK_LEFT, true}, {VK_RIGHT, true}}, {6, 8}, initial},
        {"shift left past the anchor", {6, 7}, {{VK_LEFT, true}, {VK_LEFT, true}}, {5, 6}, initial},
        {"left collapses to the start", {2, 6}, {{VK_LEFT}}, {2, 2}, initial},
        {"right collapses to the end", {2, 6}, {{VK_RIGHT}}, {6, 6}, initial},
        {"home and end", {7, 7}, {{VK_HOME}, {VK_END}}, {15, 15}, initial},
        {"right at the end stays", {15, 15}, {{VK_RIGHT}}, {15, 15}, initial},
        {"control left by words", {15, 15}, {{VK_LEFT, false, true}, {VK_LEFT, false, true}}, {6, 6}, initial},
        {"control shift right selects a word", {0, 0}, {{VK_RIGHT, true, true}}, {0, 6}, initial},
        {"up and down act as left and right", {4, 4}, {{VK_UP}, {VK_UP}, {VK_DOWN, true}}, {2, 3}, initial},
        {"delete the next character", {0, 0}, {{VK_DELETE}}, {0, 0}, "ello big world"},
        {"delete the selection", {5, 9}, {{VK_DELETE}}, {5, 5}, "hello world"},
        {"backspace the previous character", {5, 5}, {{VK_BACK}}, {4, 4}, "hell big world"},
        {"backspace the selection", {9, 15}, {{VK_BACK}}, {9, 9}, "hello big"},
        {"backspace at the start", {0, 0}, {{VK_BACK}}, {0, 0}, initial},
        {"shift select then delete", {6, 6}, {{VK_END, true}, {VK_DELETE}}, {6, 6}, "hello "},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        HWND edit = MakeEdit(0, initial);
        SetFocus(edit);
        Select(edit, c.before.start, c.before.end);
        for (const Key& k : c.keys) Press(k.vk, k.shift, k.control);
        EXPECT_EQ(SelectionOf(edit), c.after);
        EXPECT_EQ(TextOf(edit), c.text);
        DestroyWindow(edit);
    }
}

struct SetSelCase {
    const char* name;
    int start;
    LPARAM end;
    Selection selected;
    const char* typedX;  // the text after typing "X" over the selection
};

TEST_F(Edit, SetSelSelectsClampsAndDeselects) {
    const SetSelCase cases[] = {
        {"a range", 2, 5, {2, 5}, "heX world"},
        {"reversed", 8, 3, {3, 8}, "helXrld"},
        {"all", 0, -1, {0, 11}, "X"},
        {"beyond the end", 4, 99, {4, 11}, "hellX"},
        {"a caret", 6, 6, {6, 6}, "hello Xworld"},
        {"-1 deselects, the caret stays at the end given before", -1, 0, {9, 9}, "hello worXld"},
    };
    for (const SetSelCase& c : cases) {
        SCOPED_TRACE(c.name);
        HWND edit = MakeEdit(0, "hello world");
        Select(edit, 1, 9);
        SendMessage(edit, EM_SETSEL, static_cast<WPARAM>(c.start), c.end);
        EXPECT_EQ(SelectionOf(edit), c.selected);
        TypeInto(edit, "X");
        EXPECT_EQ(TextOf(edit), c.typedX);
        DestroyWindow(edit);
    }
}

TEST_F(Edit, ReplaceSelNotifiesSetsModifiedAndIsCutToTheLimit) {
    HWND edit = MakeEdit(0, "hello world");
    Select(edit, 6, 11);
    Notices().clear();
    SendMessage(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("there"));
    EXPECT_EQ(TextOf(edit), "hello there");
    EXPECT_EQ(SelectionOf(edit), (Selection{11, 11}));
    EXPECT_TRUE(SendMessage(edit, EM_GETMODIFY, 0, 0));
    EXPECT_EQ(Notices(), (std::vector<Notice>{Command(edit, EN_UPDATE), Command(edit, EN_CHANGE)}));

    SendMessage(edit, EM_LIMITTEXT, 14, 0);
    Select(edit, 5, 5);
    Notices().clear();
    SendMessage(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(", you"));
    EXPECT_EQ(TextOf(edit), "hello, y there");
    EXPECT_EQ(Notices(), (std::vector<Notice>{Command(edit, EN_MAXTEXT), Command(edit, EN_UPDATE),
                                              Command(edit, EN_CHANGE)}));
    EXPECT_EQ(Beeps(), 0u) << "a program's text is cut without a beep";

    // A single-line control takes a program's text up to its first line break.
    SendMessage(edit, EM_LIMITTEXT, 0, 0);
    Select(edit, 0, -1);
    SendMessage(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("one\r\ntwo"));
    EXPECT_EQ(TextOf(edit), "one");
}

TEST_F(Edit, TheModifyFlagComesFromEditsNotFromSetText) {
    HWND edit = MakeEdit(0, "start");
    EXPECT_FALSE(SendMessage(edit, EM_GETMODIFY, 0, 0));
    SetWindowText(edit, "set by the program");
    EXPECT_FALSE(SendMessage(edit, EM_GETMODIFY, 0, 0));
    TypeInto(edit, "a");
    EXPECT_TRUE(SendMessage(edit, EM_GETMODIFY, 0, 0));
    SetWindowText(edit, "again");
    EXPECT_FALSE(SendMessage(edit, EM_GETMODIFY, 0, 0));
    Press(VK_DELETE);
    EXPECT_TRUE(SendMessage(edit, EM_GETMODIFY, 0, 0));
    SendMessage(edit, EM_SETMODIFY, FALSE, 0);
    EXPECT_FALSE(SendMessage(edit, EM_GETMODIFY, 0, 0));
    SendMessage(edit, EM_SETMODIFY, TRUE, 0);
    EXPECT_TRUE(SendMessage(edit, EM_GETMODIFY, 0, 0));
}

TEST_F(Edit, NotificationsReachTheParentInTheSystemsPacking) {
    HWND other = MakeEdit(0);
    HWND edit = Make("edit", "", WS_BORDER, RECT{10, 200, 210, 220}, 0x1234);
    SetFocus(other);
    Notices().clear();

    ClickOn(edit);
    TypeInto(edit, "ab");
    Press(VK_BACK);
    SetWindowText(edit, "new");
    SetFocus(other);

    std::vector<Notice> mine;
    for (const Notice& n : Notices())
        if (LOWORD(n.lParam) == HandleWord(edit)) mine.push_back(n);
    std::vector<WORD> codes;
    for (const Notice& n : mine) {
        EXPECT_EQ(n.message, WM_COMMAND);
        EXPECT_EQ(n.wParam, 0x1234u) << "the id travels in wParam";
        EXPECT_EQ(HandleFromWord<HWND>(LOWORD(n.lParam)), edit);
        codes.push_back(HIWORD(n.lParam));
    }
    EXPECT_EQ(codes, (std::vector<WORD>{EN_SETFOCUS, EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE,
                                        EN_UPDATE, EN_CHANGE, EN_KILLFOCUS}));
    EXPECT_EQ(TextOf(edit), "new");
}

TEST_F(Edit, OnlyASingleLineControlTellsOfTextSetByTheProgram) {
    struct Case {
        const char* name;
        DWORD style;
        std::vector<WORD> codes;
    };
    const Case cases[] = {
        {"single line", 0, {EN_UPDATE, EN_CHANGE}},
        {"multi-line: loading a notes field changes nothing", ES_MULTILINE, {}},
        {"multi-line taking Enter", ES_MULTILINE | ES_WANTRETURN, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND edit = MakeEdit(c.style);
        Notices().clear();
        SetWindowText(edit, "line one\r\nline two");
        EXPECT_EQ(CommandCodes(), c.codes);
        EXPECT_FALSE(SendMessage(edit, EM_GETMODIFY, 0, 0));
        TypeInto(edit, "x");
        EXPECT_EQ(Count(EN_CHANGE), c.codes.empty() ? 1u : 2u) << "typing tells of its change";
        DestroyWindow(edit);
    }
}

TEST_F(Edit, AMultiLineControlTakesEnterAndMovesBetweenLines) {
    HWND edit = MakeEdit(ES_MULTILINE);
    TypeInto(edit, "first\rsecond line\r\rlast");
    EXPECT_EQ(TextOf(edit), "first\r\nsecond line\r\n\r\nlast");
    EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 4);

    // Up and down keep to the column they started from, clamped to each line; the caret never
    // stands inside CR LF.
    Press(VK_UP);
    EXPECT_EQ(SelectionOf(edit), (Selection{20, 20}));  // the empty third line
    Press(VK_UP);
    EXPECT_EQ(SelectionOf(edit), (Selection{11, 11}));  // column 4 of "second line"
    Press(VK_END);
    Press(VK_RIGHT);
    EXPECT_EQ(SelectionOf(edit), (Selection{20, 20}));
    Press(VK_LEFT);
    EXPECT_EQ(SelectionOf(edit), (Selection{18, 18}));
    Press(VK_DOWN, true);
    Press(VK_DOWN, true);
    EXPECT_EQ(SelectionOf(edit), (Selection{18, 26}));
    Press(VK_HOME, false, true);
    EXPECT_EQ(SelectionOf(edit), (Selection{0, 0}));
    Press(VK_END, false, true);
    EXPECT_EQ(SelectionOf(edit), (Selection{26, 26}));

    // Backspace after a line break takes the whole CR LF.
    Select(edit, 22, 22);
    Press(VK_BACK);
    EXPECT_EQ(TextOf(edit), "first\r\nsecond line\r\nlast");
}

TEST_F(Edit, LineMessagesOfMultiAndSingleLineControls) {
    HWND edit = MakeEdit(ES_MULTILINE, "one\r\ntwo three\r\n\r\nfour");
    EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 4);
    const int starts[] = {0, 5, 16, 18};
    const int lengths[] = {3, 9, 0, 4};
    for (int line = 0; line < 4; ++line) {
        EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, static_cast<WPARAM>(line), 0), starts[line]);
        EXPECT_EQ(SendMessage(edit, EM_LINELENGTH, static_cast<WPARAM>(starts[line]), 0), lengths[line]);
        EXPECT_EQ(SendMessage(edit, EM_LINEFROMCHAR, static_cast<WPARAM>(starts[line]), 0), line);
    }
    EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, 4, 0), -1);

    char buffer[16] = {};
    WORD room = 5;
    std::memcpy(buffer, &room, sizeof room);
    EXPECT_EQ(SendMessage(edit, EM_GETLINE, 1, reinterpret_cast<LPARAM>(buffer)), 5);
    EXPECT_EQ(std::string(buffer, 5), "two t") << "EM_GETLINE copies at most the size in the buffer's first word";

    // -1 stands for the caret's line, the selection's first line, and the unselected part of
    // the selected lines.
    Select(edit, 7, 19);
    EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, static_cast<WPARAM>(-1), 0), 18);
    EXPECT_EQ(SendMessage(edit, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0), 1);
    EXPECT_EQ(SendMessage(edit, EM_LINELENGTH, static_cast<WPARAM>(-1), 0), 2 + 3);

    HWND single = MakeEdit(0, "just one line");
    EXPECT_EQ(SendMessage(single, EM_GETLINECOUNT, 0, 0), 1);
    EXPECT_EQ(SendMessage(single, EM_LINELENGTH, 5, 0), 13);
    room = 16;
    std::memcpy(buffer, &room, sizeof room);
    EXPECT_EQ(SendMessage(single, EM_GETLINE, 3, reinterpret_cast<LPARAM>(buffer)), 13);
    EXPECT_EQ(std::string(buffer, 13), "just one line");
    TypeInto(single, "\r");
    EXPECT_EQ(TextOf(single), "just one line") << "a single-line control ignores Enter";
}

TEST_F(Edit, DialogCodesLeaveTheDialogsKeysToTheDialog) {
    HWND single = MakeEdit(0);
    HWND multi = MakeEdit(ES_MULTILINE);
    HWND wantsReturn = MakeEdit(ES_MULTILINE | ES_WANTRETURN);
    const LRESULT basic = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    auto code = [](HWND edit, UINT vk) {
        MSG msg;
        msg.hwnd = edit;
        msg.message = WM_KEYDOWN;
        msg.wParam = vk;
        return SendMessage(edit, WM_GETDLGCODE, vk, vk ? reinterpret_cast<LPARAM>(&msg) : 0);
    };
    struct {
        HWND edit;
        UINT vk;
        LRESULT expected;
    } cases[] = {
        {single, 0, basic},
        {single, VK_RETURN, basic},
        {multi, 0, basic | DLGC_WANTALLKEYS},
        {multi, 'A', basic | DLGC_WANTALLKEYS},
        {multi, VK_RETURN, basic},
        {multi, VK_TAB, basic},
        {multi, VK_ESCAPE, basic},
        {wantsReturn, VK_RETURN, basic | DLGC_WANTALLKEYS},
        {wantsReturn, VK_TAB, basic},
    };
    for (const auto& c : cases) EXPECT_EQ(code(c.edit, c.vk), c.expected) << "key " << c.vk;
}

TEST_F(Edit, ClickingTakesTheFocusAndPlacesTheCaret) {
    HWND edit = MakeEdit(0, "hello world");
    HWND other = MakeEdit(0);
    SetFocus(other);
    // Where the n-th character boundary of the text lies in the dialog font the edit measures with.
    auto boundary = [](int n) {
        HDC screen = GetDC(NULL);
        HGDIOBJ old = SelectObject(screen, layer::DialogFont());
        int width = LOWORD(GetTextExtent(screen, "hello world", n));
        SelectObject(screen, old);
        ReleaseDC(NULL, screen);
        return width;
    };
    auto at = [&](int x) { return layer::input::ClientPointOnScreen(edit, POINT{x, 4}); };

    layer::input::Click(at(boundary(3) + 1));
    testsupport::PumpMessages();
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(SelectionOf(edit), (Selection{3, 3}));

    // Shift and a click extend from the caret; a click past the end lands at the end.
    layer::input::KeyDown(VK_SHIFT);
    layer::input::Click(at(190));
    layer::input::KeyUp(VK_SHIFT);
    testsupport::PumpMessages();
    EXPECT_EQ(SelectionOf(edit), (Selection{3, 11}));

    // Dragging selects from where the button went down.
    layer::input::MouseDown(at(boundary(1)));
    layer::input::MouseMove(at(boundary(4) - 1));
    layer::input::MouseUp(at(boundary(4) - 1));
    testsupport::PumpMessages();
    EXPECT_EQ(SelectionOf(edit), (Selection{1, 4}));
    EXPECT_FALSE(GetCapture());

    layer::AdvanceClock(1000);  // not a double click with the clicks before
    layer::input::DoubleClick(at(boundary(8)));
    testsupport::PumpMessages();
    EXPECT_EQ(SelectionOf(edit), (Selection{6, 11})) << "a double click selects the word";
}

TEST_F(Edit, UndoTakesBackTheLastEditAndUndoingAgainRedoes) {
    HWND edit = MakeEdit(0, "start");
    EXPECT_FALSE(SendMessage(edit, EM_CANUNDO, 0, 0));
    Select(edit, 5, 5);
    TypeInto(edit, " typed");
    EXPECT_TRUE(SendMessage(edit, EM_CANUNDO, 0, 0));
    EXPECT_TRUE(SendMessage(edit, EM_UNDO, 0, 0));
    EXPECT_EQ(TextOf(edit), "start") << "a run of typing undoes as one";
    EXPECT_TRUE(SendMessage(edit, EM_UNDO, 0, 0));
    EXPECT_EQ(TextOf(edit), "start typed");

    Press(VK_HOME);
    Press(VK_DELETE);
    SendMessage(edit, EM_UNDO, 0, 0);
    EXPECT_EQ(TextOf(edit), "start typed");

    SetWindowText(edit, "fresh");
    EXPECT_FALSE(SendMessage(edit, EM_CANUNDO, 0, 0));
    EXPECT_FALSE(SendMessage(edit, EM_UNDO, 0, 0));
    TypeInto(edit, "x");
    SendMessage(edit, EM_EMPTYUNDOBUFFER, 0, 0);
    EXPECT_FALSE(SendMessage(edit, EM_CANUNDO, 0, 0));
}

// How the person or the program asks for a clipboard operation.
enum class Asked { ByKey, ByMessage };

// Ctrl+X, Ctrl+C, Ctrl+V or Ctrl+Z typed into the field, or the message itself.
void Request(HWND edit, UINT message, Asked how) {
    if (how == Asked::ByMessage) {
        SendMessage(edit, message, 0, 0);
        return;
    }
    const UINT key = message == WM_CUT ? 'X' : message == WM_COPY ? 'C' : message == WM_PASTE ? 'V' : 'Z';
    SetFocus(edit);
    layer::input::KeyDown(VK_CONTROL);
    layer::input::PressKey(key);
    layer::input::KeyUp(VK_CONTROL);
    testsupport::PumpMessages();
}

TEST_F(Edit, CutCopyPasteAndUndoByControlKeysAndByMessage) {
    for (Asked how : {Asked::ByKey, Asked::ByMessage}) {
        SCOPED_TRACE(how == Asked::ByKey ? "Ctrl+X, Ctrl+C, Ctrl+V, Ctrl+Z" : "WM_CUT, WM_COPY, WM_PASTE, WM_UNDO");
        HWND edit = MakeEdit(0, "cut this word");
        HWND other = MakeEdit(0, "into ");
        struct Step {
            const char* name;
            HWND target;
            UINT message;
            int selectStart;  // -1: the selection stays
            int selectEnd;
            const char* text;
            const char* otherText;
        };
        const Step steps[] = {
            {"cut takes the selection away", edit, WM_CUT, 4, 9, "cut word", "into "},
            {"undo brings it back", edit, WM_UNDO, -1, 0, "cut this word", "into "},
            {"undo again redoes the cut", edit, WM_UNDO, -1, 0, "cut word", "into "},
            {"paste puts the cut text at the caret of another field", other, WM_PASTE, 5, 5, "cut word", "into this "},
            {"copy leaves the text", edit, WM_COPY, 0, 3, "cut word", "into this "},
            {"paste replaces the selection", other, WM_PASTE, 0, 4, "cut word", "cut this "},
            {"cut without a selection changes nothing", edit, WM_CUT, 2, 2, "cut word", "cut this "},
            {"the clipboard kept the copy", other, WM_PASTE, 9, 9, "cut word", "cut this cut"},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            if (step.selectStart >= 0) Select(step.target, step.selectStart, step.selectEnd);
            Notices().clear();
            Request(step.target, step.message, how);
            EXPECT_EQ(TextOf(edit), step.text);
            EXPECT_EQ(TextOf(other), step.otherText);
        }
        EXPECT_TRUE(SendMessage(edit, EM_GETMODIFY, 0, 0));
        DestroyWindow(edit);
        DestroyWindow(other);
    }
}

TEST_F(Edit, ReadOnlyFieldsOnlyCopyAndPasswordsAreNeverCopied) {
    HWND source = MakeEdit(0, "clip");
    struct Case {
        const char* name;
        DWORD style;
        UINT message;
        const char* text;
        const char* pasted;  // what a paste into a fresh field then gives
    };
    const Case cases[] = {
        {"read-only: cut only copies", ES_READONLY, WM_CUT, "secret", "secret"},
        {"read-only: paste changes nothing", ES_READONLY, WM_PASTE, "secret", "clip"},
        {"read-only: clear changes nothing", ES_READONLY, WM_CLEAR, "secret", "clip"},
        {"password: copy gives nothing", ES_PASSWORD, WM_COPY, "secret", "clip"},
        {"password: cut gives nothing and keeps the text", ES_PASSWORD, WM_CUT, "secret", "clip"},
        {"password: paste works", ES_PASSWORD, WM_PASTE, "clip", "clip"},
        {"clear deletes without copying", 0, WM_CLEAR, "", "clip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select(source, 0, -1);
        Request(source, WM_COPY, Asked::ByKey);
        HWND edit = MakeEdit(c.style, "secret");
        Select(edit, 0, -1);
        Request(edit, c.message, c.message == WM_CLEAR ? Asked::ByMessage : Asked::ByKey);
        EXPECT_EQ(TextOf(edit), c.text);
        HWND fresh = MakeEdit(0);
        SendMessage(fresh, WM_PASTE, 0, 0);
        EXPECT_EQ(TextOf(fresh), c.pasted);
        DestroyWindow(edit);
        DestroyWindow(fresh);
    }
}

TEST_F(Edit, PasteKeepsToTheLimitAndToOneLineInASingleLineField) {
    HWND multi = MakeEdit(ES_MULTILINE, "one\r\ntwo");
    Select(multi, 0, -1);
    SendMessage(multi, WM_COPY, 0, 0);
    HWND single = MakeEdit(0);
    SendMessage(single, WM_PASTE, 0, 0);
    EXPECT_EQ(TextOf(single), "one");
    HWND limited = MakeEdit(ES_MULTILINE);
    SendMessage(limited, EM_LIMITTEXT, 4, 0);
    Notices().clear();
    SendMessage(limited, WM_PASTE, 0, 0);
    EXPECT_EQ(TextOf(limited), "one") << "cut to the limit, never half a line break";
    EXPECT_EQ(Count(EN_MAXTEXT), 1u);
}

TEST_F(Edit, KeepsItsFont) {
    HWND edit = MakeEdit(0);
    EXPECT_EQ(SendMessage(edit, WM_GETFONT, 0, 0), 0);
    SendMessage(edit, WM_SETFONT, 0x2345, TRUE);
    EXPECT_EQ(SendMessage(edit, WM_GETFONT, 0, 0), 0x2345);
}

TEST_F(Edit, ClassNamesMatchWithoutRegardToCase) {
    for (const char* name : {"edit", "EDIT", "Edit"}) {
        HWND edit = Make(name, "x", ES_UPPERCASE, RECT{0, 0, 50, 20}, 7);
        ASSERT_TRUE(edit) << name;
        EXPECT_EQ(SendMessage(edit, WM_GETDLGCODE, 0, 0), DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS);
        DestroyWindow(edit);
    }
}

}  // namespace
