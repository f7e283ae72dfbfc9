// Buttons: clicks by mouse, space bar and BM_CLICK, enabled and disabled; check boxes of each kind;
// automatic radio groups; double clicks; the pushed state while the mouse is held; dialog codes and
// styles.
#include <string>
#include <vector>

#include "control_test_parent.h"

namespace {

class Button : public ControlTest {
protected:
    HWND MakeButton(DWORD style, const char* text = "&Press", WORD id = 1, RECT r = RECT{20, 20, 120, 44}) {
        return Make("button", text, WS_TABSTOP | style, r, id);
    }
    static UINT CheckOf(HWND button) { return static_cast<UINT>(SendMessage(button, BM_GETCHECK, 0, 0)); }
    static bool IsPushed(HWND button) { return (SendMessage(button, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0; }
    // A later click, not the second half of a double click.
    static void ClickLater(HWND button) {
        layer::AdvanceClock(1000);
        ClickOn(button);
    }
};

TEST_F(Button, AClickOnAnEnabledButtonNotifiesAndOnADisabledOneDoesNothing) {
    struct {
        const char* name;
        DWORD style;
        bool enabled;
        bool parentEnabled;
    } cases[] = {
        {"push, enabled", BS_PUSHBUTTON, true, true},
        {"default push, enabled", BS_DEFPUSHBUTTON, true, true},
        {"owner-drawn, enabled", BS_OWNERDRAW, true, true},
        {"push, disabled", BS_PUSHBUTTON, false, true},
        {"push in a disabled window", BS_PUSHBUTTON, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HWND button = MakeButton(c.style, "OK", 0x0402);
        EnableWindow(button, c.enabled);
        EnableWindow(parent_, c.parentEnabled);
        Notices().clear();
        ClickLater(button);
        bool takes = c.enabled && c.parentEnabled;
        std::vector<Notice> expected;
        if (takes) expected.push_back(Notice{WM_COMMAND, 0x0402, MAKELPARAM(HandleWord(button), BN_CLICKED)});
        EXPECT_EQ(Notices(), expected);
        EXPECT_EQ(GetFocus() == button, takes) << "a press takes the focus";

        Notices().clear();
        SendMessage(button, BM_CLICK, 0, 0);
        EXPECT_EQ(Notices(), expected) << "BM_CLICK";
        EnableWindow(parent_, TRUE);
        DestroyWindow(button);
    }
}

TEST_F(Button, ClicksChangeTheCheckOfAutomaticKindsOnly) {
    struct {
        const char* name;
        DWORD style;
        std::vector<UINT> checks;  // after each click
    } cases[] = {
        {"auto check box", BS_AUTOCHECKBOX, {1, 0, 1}},
        {"check box", BS_CHECKBOX, {0, 0, 0}},
        {"auto three-state", BS_AUTO3STATE, {1, 2, 0, 1}},
        {"three-state", BS_3STATE, {0, 0}},
        {"push button", BS_PUSHBUTTON, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HWND button = MakeButton(c.style, "&Check");
        Notices().clear();
        std::vector<UINT> checks;
        for (std::size_t i = 0; i < c.checks.size(); ++i) {
            ClickLater(button);
            checks.push_back(CheckOf(button));
        }
        EXPECT_EQ(checks, c.checks);
        EXPECT_EQ(CommandCodes(), std::vector<WORD>(c.checks.size(), BN_CLICKED));
        DestroyWindow(button);
    }
}

TEST_F(Button, SetCheckKeepsWhatTheKindCanHold) {
    struct {
        DWORD style;
        UINT set;
        UINT got;
    } cases[] = {
        {BS_CHECKBOX, BST_CHECKED, BST_CHECKED},
        {BS_AUTOCHECKBOX, BST_INDETERMINATE, BST_CHECKED},
        {BS_3STATE, BST_INDETERMINATE, BST_INDETERMINATE},
        {BS_AUTO3STATE, 7, BST_INDETERMINATE},
        {BS_RADIOBUTTON, BST_CHECKED, BST_CHECKED},
        {BS_PUSHBUTTON, BST_CHECKED, BST_UNCHECKED},
        {BS_GROUPBOX, BST_CHECKED, BST_UNCHECKED},
    };
    for (const auto& c : cases) {
        HWND button = MakeButton(c.style);
        SendMessage(button, BM_SETCHECK, c.set, 0);
        EXPECT_EQ(CheckOf(button), c.got) << "style " << c.style << " set " << c.set;
        EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0) & 3, static_cast<LRESULT>(c.got));
        DestroyWindow(button);
    }
}

TEST_F(Button, AnAutomaticRadioButtonUnchecksTheOthersOfItsGroupOnly) {
    // Two groups in dialog order; a check box inside the first is no radio button and keeps its check.
    HWND r1 = MakeButton(BS_AUTORADIOBUTTON | WS_GROUP, "&One", 11, RECT{10, 10, 110, 30});
    HWND r2 = MakeButton(BS_AUTORADIOBUTTON, "&Two", 12, RECT{10, 40, 110, 60});
    HWND box = MakeButton(BS_AUTOCHECKBOX, "&Box", 13, RECT{10, 70, 110, 90});
    HWND r3 = MakeButton(BS_RADIOBUTTON, "T&hree", 14, RECT{10, 100, 110, 120});
    HWND r4 = MakeButton(BS_AUTORADIOBUTTON | WS_GROUP, "&Four", 15, RECT{200, 10, 300, 30});
    HWND r5 = MakeButton(BS_AUTORADIOBUTTON, "F&ive", 16, RECT{200, 40, 300, 60});
    const std::vector<HWND> all = {r1, r2, box, r3, r4, r5};
    auto checks = [&] {
        std::vector<UINT> out;
        for (HWND b : all) out.push_back(CheckOf(b));
        return out;
    };

    SendMessage(box, BM_SETCHECK, BST_CHECKED, 0);
    SendMessage(r3, BM_SETCHECK, BST_CHECKED, 0);
    SendMessage(r4, BM_SETCHECK, BST_CHECKED, 0);
    SendMessage(r1, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(checks(), (std::vector<UINT>{1, 0, 1, 1, 1, 0})) << "BM_SETCHECK touches one button";

    struct {
        HWND clicked;
        std::vector<UINT> checks;
    } steps[] = {
        {r2, {0, 1, 1, 0, 1, 0}},
        {r5, {0, 1, 1, 0, 0, 1}},
        {r1, {1, 0, 1, 0, 0, 1}},
        {r3, {1, 0, 1, 0, 0, 1}},  // not automatic: it only tells its parent
        {r4, {1, 0, 1, 0, 1, 0}},
    };
    for (const auto& step : steps) {
        Notices().clear();
        ClickLater(step.clicked);
        EXPECT_EQ(checks(), step.checks) << "after clicking " << GetDlgCtrlID(step.clicked);
        EXPECT_EQ(Notices(), (std::vector<Notice>{Command(step.clicked, BN_CLICKED)}));
    }
}

TEST_F(Button, ADoubleClickIsReportedByRadioAndOwnerDrawnButtonsOnly) {
    struct {
        const char* name;
        DWORD style;
        std::vector<WORD> codes;
        UINT check;
    } cases[] = {
        {"push", BS_PUSHBUTTON, {BN_CLICKED, BN_CLICKED}, 0},
        {"auto check box", BS_AUTOCHECKBOX, {BN_CLICKED, BN_CLICKED}, 0},
        {"radio", BS_RADIOBUTTON, {BN_CLICKED, BN_DOUBLECLICKED}, 0},
        {"auto radio", BS_AUTORADIOBUTTON, {BN_CLICKED, BN_DOUBLECLICKED}, 1},
        {"owner-drawn", BS_OWNERDRAW, {BN_CLICKED, BN_DOUBLECLICKED}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HWND button = MakeButton(c.style);
        layer::AdvanceClock(1000);
        Notices().clear();
        layer::input::DoubleClick(layer::input::CentreOf(button));
        testsupport::PumpMessages();
        EXPECT_EQ(CommandCodes(), c.codes);
        EXPECT_EQ(CheckOf(button), c.check);
        EXPECT_FALSE(GetCapture());
        DestroyWindow(button);
    }
}

TEST_F(Button, TheSpaceBarPressesTheFocusedButton) {
    HWND push = MakeButton(BS_PUSHBUTTON, "&Go", 21);
    HWND check = MakeButton(BS_AUTOCHECKBOX, "&Check", 22, RECT{20, 60, 120, 80});
    SetFocus(push);
    layer::input::KeyDown(VK_SPACE);
    layer::input::KeyDown(VK_SPACE);  // the key repeats while held
    testsupport::PumpMessages();
    EXPECT_TRUE(IsPushed(push));
    EXPECT_TRUE(Notices().empty()) << "the click comes when the key comes up";
    layer::input::KeyUp(VK_SPACE);
    testsupport::PumpMessages();
    EXPECT_FALSE(IsPushed(push));
    EXPECT_EQ(Notices(), (std::vector<Notice>{Command(push, BN_CLICKED)}));

    SetFocus(check);
    Notices().clear();
    layer::input::PressKey(VK_SPACE);
    testsupport::PumpMessages();
    EXPECT_EQ(CheckOf(check), BST_CHECKED);
    EXPECT_EQ(Notices(), (std::vector<Notice>{Command(check, BN_CLICKED)}));

    // Focus lost while the key is down: no click.
    layer::input::KeyDown(VK_SPACE);
    testsupport::PumpMessages();
    SetFocus(push);
    EXPECT_FALSE(IsPushed(check));
    layer::input::KeyUp(VK_SPACE);
    testsupport::PumpMessages();
    EXPECT_EQ(CheckOf(check), BST_CHECKED);
    EXPECT_EQ(Notices().size(), 1u);
}

TEST_F(Button, ThePressFollowsTheMouseAndOnlyAReleaseOverTheButtonClicks) {
    HWND button = MakeButton(BS_PUSHBUTTON);
    POINT inside = layer::input::CentreOf(button);
    POINT outside{inside.x + 300, inside.y};

    layer::input::MouseDown(inside);
    testsupport::PumpMessages();
    EXPECT_TRUE(IsPushed(button));
    EXPECT_EQ(GetCapture(), button);
    EXPECT_EQ(GetFocus(), button);
    layer::input::MouseMove(outside);
    testsupport::PumpMessages();
    EXPECT_FALSE(IsPushed(button));
    layer::input::MouseMove(inside);
    testsupport::PumpMessages();
    EXPECT_TRUE(IsPushed(button));
    layer::input::MouseMove(outside);
    layer::input::MouseUp(outside);
    testsupport::PumpMessages();
    EXPECT_FALSE(IsPushed(button));
    EXPECT_FALSE(GetCapture());
    EXPECT_TRUE(Notices().empty());

    // Disabling the button while it is held cancels the press.
    layer::input::MouseDown(inside);
    testsupport::PumpMessages();
    EnableWindow(button, FALSE);
    EXPECT_FALSE(IsPushed(button));
    EXPECT_FALSE(GetCapture());
    layer::input::MouseUp(inside);
    testsupport::PumpMessages();
    EXPECT_TRUE(Notices().empty());
}

TEST_F(Button, AGroupBoxTakesNoClicksAndNoFocusAndLetsThemThroughToItsButtons) {
    HWND edit = Make("edit", "", 0, RECT{300, 300, 400, 320}, 30);
    // As in a dialog: the group box comes first, so it lies above the buttons it frames.
    HWND group = MakeButton(BS_GROUPBOX, "&Attendance", 31, RECT{20, 20, 200, 120});
    HWND mandatory = MakeButton(BS_AUTORADIOBUTTON | WS_GROUP, "&Mandatory", 32, RECT{30, 40, 150, 60});
    HWND optional = MakeButton(BS_AUTORADIOBUTTON, "O&ptional", 33, RECT{30, 70, 150, 90});
    ASSERT_EQ(GetWindow(group, GW_HWNDNEXT), mandatory);
    SetFocus(edit);
    Notices().clear();
    layer::input::Click(layer::input::ClientPointOnScreen(parent_, POINT{180, 100}));  // inside the frame only
    testsupport::PumpMessages();
    SendMessage(group, BM_CLICK, 0, 0);
    EXPECT_TRUE(Notices().empty());
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_FALSE(GetCapture());

    ClickLater(optional);
    EXPECT_EQ(Notices(), (std::vector<Notice>{Command(edit, EN_KILLFOCUS), Command(optional, BN_CLICKED)}));
    EXPECT_EQ(CheckOf(optional), BST_CHECKED);
    EXPECT_EQ(GetFocus(), optional);
    ClickLater(mandatory);
    EXPECT_EQ(CheckOf(mandatory), BST_CHECKED);
    EXPECT_EQ(CheckOf(optional), BST_UNCHECKED);
}

TEST_F(Button, DialogCodesAndStyleSwitchesBetweenPushAndDefault) {
    struct {
        DWORD style;
        LRESULT code;
    } cases[] = {
        {BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
        {BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
        {BS_CHECKBOX, DLGC_BUTTON},
        {BS_AUTOCHECKBOX, DLGC_BUTTON},
        {BS_3STATE, DLGC_BUTTON},
        {BS_RADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
        {BS_AUTORADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
        {BS_GROUPBOX, DLGC_STATIC},
        {BS_OWNERDRAW, DLGC_BUTTON},
    };
    for (const auto& c : cases) {
        HWND button = MakeButton(c.style);
        EXPECT_EQ(SendMessage(button, WM_GETDLGCODE, 0, 0), c.code) << "style " << c.style;
        DestroyWindow(button);
    }

    HWND button = MakeButton(BS_PUSHBUTTON | BS_LEFTTEXT);
    SendMessage(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    EXPECT_EQ(SendMessage(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    DWORD style = static_cast<DWORD>(GetWindowLong(button, GWL_STYLE));
    EXPECT_EQ(style & 0xFFFF, BS_DEFPUSHBUTTON) << "the low word is the style given";
    EXPECT_EQ(style & 0xFFFF0000, WS_CHILD | WS_VISIBLE | WS_TABSTOP) << "the window styles stay";
    SendMessage(button, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    EXPECT_EQ(SendMessage(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
}

TEST_F(Button, StateReportsPushAndFocusAndKeepsTextAndFont) {
    HWND button = MakeButton(BS_AUTOCHECKBOX, "&Save Password");
    EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0), 0);
    SendMessage(button, BM_SETCHECK, BST_CHECKED, 0);
    SendMessage(button, BM_SETSTATE, TRUE, 0);
    SetFocus(button);
    EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0), BST_CHECKED | BST_PUSHED | BST_FOCUS);
    SendMessage(button, BM_SETSTATE, FALSE, 0);
    SetFocus(parent_);
    EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0), BST_CHECKED);

    char text[32] = {};
    GetWindowText(button, text, sizeof text);
    EXPECT_STREQ(text, "&Save Password") << "the mnemonic marker stays in the text";
    SetWindowText(button, "&Remember");
    GetWindowText(button, text, sizeof text);
    EXPECT_STREQ(text, "&Remember");
    SendMessage(button, WM_SETFONT, 0x3456, FALSE);
    EXPECT_EQ(SendMessage(button, WM_GETFONT, 0, 0), 0x3456);
}

TEST_F(Button, ANotifiedParentMayDestroyTheButton) {
    struct Destroyer {
        static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
            if (message == WM_COMMAND) DestroyWindow(HandleFromWord<HWND>(LOWORD(lParam)));
            return DefWindowProc(hwnd, message, wParam, lParam);
        }
    };
    WNDCLASS wc;
    wc.lpszClassName = "Destroyer";
    wc.lpfnWndProc = Destroyer::Proc;
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND owner = CreateWindow("Destroyer", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, NULL, NULL, NULL, nullptr);
    BringWindowToTop(owner);
    for (DWORD style : {BS_PUSHBUTTON, BS_AUTORADIOBUTTON, BS_AUTOCHECKBOX}) {
        HWND button = CreateWindow("button", "x", WS_CHILD | WS_VISIBLE | style, 10, 10, 80, 20, owner, ChildId(5), NULL,
                                   nullptr);
        layer::AdvanceClock(1000);
        ClickOn(button);
        EXPECT_FALSE(IsWindow(button)) << "style " << style;
        EXPECT_FALSE(GetCapture());
    }
}

}  // namespace
