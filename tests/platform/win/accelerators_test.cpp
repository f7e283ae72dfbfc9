// Accelerators: loading tables, which keys match (virtual keys with exact modifiers, characters as
// typed), the menu messages sent first for a command on the menu bar, and no command for an item
// that is greyed or disabled by then.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "menu_test_support.h"

namespace {

using namespace menu_test;

class Accelerators : public MenuFrameTest {
protected:
    void SetUp() override {
        MenuFrameTest::SetUp();
        table = LoadAccelerators(Instance(), MAKEINTRESOURCE(kAcceleratorsId));
        ASSERT_TRUE(table);
    }

    static MSG Message(UINT message, WPARAM wParam) {
        MSG msg;
        msg.hwnd = g_frame;
        msg.message = message;
        msg.wParam = wParam;
        return msg;
    }

    HACCEL table;
};

TEST_F(Accelerators, KeysMatchTheirEntriesExactlyAndOpenTheMenusOfTheirCommandFirst) {
    struct Case {
        const char* what;
        std::function<void()> press;
        std::vector<std::string> log;
    };
    const std::vector<Case> cases = {
        {"Ctrl+W", [] { Chord({VK_CONTROL}, 'W'); },
         {"initmenu bar", "initmenupopup &Workgroup 1", "command 40031 accelerator"}},
        {"W alone is typing", [] { layer::input::PressKey('W'); }, {"char w"}},
        {"Ctrl+Shift+W has a key too many", [] { Chord({VK_CONTROL, VK_SHIFT}, 'W'); }, {"char \x17"}},
        {"\"<\" as typed with Shift", [] { layer::input::Type("<"); },
         {"initmenu bar", "initmenupopup &Workgroup 1", "command 40027 accelerator"}},
        {"\">\" as typed with Shift", [] { layer::input::Type(">"); },
         {"initmenu bar", "initmenupopup &Workgroup 1", "command 40028 accelerator"}},
        {"the comma key unshifted", [] { layer::input::Type(","); }, {"char ,"}},
        {"Enter", [] { layer::input::PressKey(VK_RETURN); },
         {"initmenu bar", "initmenupopup &Member 2", "command 40020 accelerator"}},
        {"Del", [] { layer::input::PressKey(VK_DELETE); },
         {"initmenu bar", "initmenupopup &Member 2", "command 40034 accelerator"}},
        {"Shift+Del has a key too many", [] { Chord({VK_SHIFT}, VK_DELETE); }, {}},
        {"Ctrl+U opens both pop-ups above its item", [] { Chord({VK_CONTROL}, 'U'); },
         {"initmenu bar", "initmenupopup &Member 2", "initmenupopup &Add 0", "command 40018 accelerator"}},
        {"Ctrl+R", [] { Chord({VK_CONTROL}, 'R'); },
         {"initmenu bar", "initmenupopup &Member 2", "initmenupopup &Add 0", "command 40019 accelerator"}},
        {"Alt+Backspace: a command on no menu is just sent", [] { Chord({VK_MENU}, VK_BACK); },
         {"command 40099 accelerator"}},
        {"Backspace alone is typing", [] { layer::input::PressKey(VK_BACK); }, {"char \b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_log.clear();
        c.press();
        Pump(table);
        EXPECT_EQ(g_log, c.log);
    }
}

TEST_F(Accelerators, AGreyedOrDisabledMenuCommandIsNotSentButTheKeyIsStillTaken) {
    struct Case {
        UINT state;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {MF_GRAYED, {"initmenu bar", "initmenupopup &Workgroup 1"}},
        {MF_DISABLED, {"initmenu bar", "initmenupopup &Workgroup 1"}},
        {MF_ENABLED, {"initmenu bar", "initmenupopup &Workgroup 1", "command 40031 accelerator"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        g_log.clear();
        EnableMenuItem(bar, kAddWorkgroup, c.state);
        Chord({VK_CONTROL}, 'W');
        Pump(table);
        EXPECT_EQ(g_log, c.log);  // no "char" line: the key never reached TranslateMessage
    }

    EnableMenuItem(bar, kAssign, MF_GRAYED);
    MSG lessThan = Message(WM_CHAR, '<');
    EXPECT_TRUE(TranslateAccelerator(g_frame, table, &lessThan));
}

TEST_F(Accelerators, TheProgramsWmInitMenuPopupHandlerDecidesBeforeTheCommandIsJudged) {
    bool memberSelected = false;
    g_program = [&](HWND, UINT msg, WPARAM wp, LPARAM lp) {
        if (msg == WM_INITMENUPOPUP && LOWORD(lp) == 2)
            EnableMenuItem(HandleFromWord<HMENU>(static_cast<WORD>(wp)), kEditMember,
                           memberSelected ? MF_ENABLED : MF_GRAYED);
    };
    layer::input::PressKey(VK_RETURN);
    Pump(table);
    EXPECT_EQ(g_log, (std::vector<std::string>{"initmenu bar", "initmenupopup &Member 2"}));

    memberSelected = true;
    g_log.clear();
    layer::input::PressKey(VK_RETURN);
    Pump(table);
    EXPECT_EQ(g_log.back(), "command 40020 accelerator");
}

TEST_F(Accelerators, TranslateAcceleratorAnswersWhetherTheMessageWasAnAccelerator) {
    struct Case {
        const char* what;
        UINT message;
        WPARAM wParam;
        int result;
    };
    const Case cases[] = {
        {"a character entry", WM_CHAR, '<', TRUE},
        {"a virtual key entry with no modifiers", WM_KEYDOWN, VK_DELETE, TRUE},
        {"a character that is no entry", WM_CHAR, 'x', FALSE},
        {"a character entry is not a key", WM_KEYDOWN, '<', FALSE},
        {"a virtual key entry is not a character", WM_CHAR, VK_RETURN, FALSE},
        {"a key coming up", WM_KEYUP, VK_DELETE, FALSE},
        {"Ctrl+W needs Ctrl held", WM_KEYDOWN, 'W', FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MSG msg = Message(c.message, c.wParam);
        EXPECT_EQ(TranslateAccelerator(g_frame, table, &msg), c.result);
    }
    MSG msg = Message(WM_CHAR, '<');
    EXPECT_EQ(TranslateAccelerator(g_frame, NULL, &msg), 0);
    EXPECT_EQ(TranslateAccelerator(HWND::FromValue(0xFFF0), table, &msg), 0);
    EXPECT_EQ(TranslateAccelerator(g_frame, table, nullptr), 0);
}

TEST_F(Accelerators, LoadingATableAgainGivesTheSameHandleAndMissingTablesGiveNull) {
    EXPECT_EQ(LoadAccelerators(Instance(), MAKEINTRESOURCE(kAcceleratorsId)), table);
    EXPECT_FALSE(LoadAccelerators(Instance(), MAKEINTRESOURCE(77)));
    EXPECT_FALSE(LoadAccelerators(Instance(), "NoSuchTable"));
    EXPECT_FALSE(LoadAccelerators(NULL, MAKEINTRESOURCE(kAcceleratorsId)));
}

}  // namespace
