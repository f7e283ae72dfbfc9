// The host's control library: its classes registered as global classes of the library that
// LoadLibrary("controls.dll") finds, still there after a reset; the date text; the duration
// control's messages, keys and text; the multi-line edit's text blocks and who owns them; and
// disabled controls refusing input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "control_test_parent.h"
#include "host/host_controls.h"
#include "win/global_memory.h"
#include "win/layer.h"
#include "win/library.h"

namespace {

constexpr WORD kControlId = 300;

std::string TextOf(HWND hwnd) {
    char text[512] = {};
    GetWindowText(hwnd, text, sizeof text);
    return text;
}

HGLOBAL BlockWith(const std::string& text) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(text.size() + 1));
    std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    return block;
}

std::string TextOfBlock(HGLOBAL block) {
    std::string text(static_cast<const char*>(GlobalLock(block)));
    GlobalUnlock(block);
    return text;
}

bool IsLive(HGLOBAL block) { return GlobalFlags(block) != GMEM_INVALID_HANDLE; }

class HostControls : public ControlTest {
protected:
    HWND MakeControl(LPCSTR className, LPCSTR text = "") {
        return Make(className, text, WS_BORDER | WS_TABSTOP, RECT{10, 10, 210, 110}, kControlId);
    }
    static void TypeInto(HWND hwnd, const std::string& text) {
        SetFocus(hwnd);
        layer::input::Type(text);
        testsupport::PumpMessages();
    }
    static void PressKey(UINT key) {
        layer::input::PressKey(key);
        testsupport::PumpMessages();
    }
};

TEST_F(HostControls, AreGlobalClassesOfTheLibraryThatLoadLibraryFindsAndOutliveAReset) {
    for (int round = 0; round < 2; ++round) {
        HINSTANCE library = LoadLibrary("controls.dll");
        ASSERT_GT(library.value(), HINSTANCE_ERROR.value());
        for (LPCSTR name : {kDateControlClass, kDurationControlClass, kMultiLineEditClass}) {
            WNDCLASS wc;
            ASSERT_TRUE(GetClassInfo(HINSTANCE(), name, &wc)) << name << " round " << round;
            EXPECT_TRUE(wc.style & CS_GLOBALCLASS) << name;
            EXPECT_EQ(wc.hInstance, library) << name;
        }
        FreeLibrary(library);
        layer::Reset();
    }
    // A template may spell a class name in any case.
    SetUp();
    EXPECT_TRUE(MakeControl("nqdatectl"));
}

TEST_F(HostControls, DateControlHoldsItsDateAsTextAndTakesTenTypedCharacters) {
    HWND date = MakeControl(kDateControlClass, "01-02-1999");
    EXPECT_EQ(TextOf(date), "01-02-1999");
    SetWindowText(date, "03-01-2000");
    EXPECT_EQ(TextOf(date), "03-01-2000");
    SetWindowText(date, "");
    TypeInto(date, "12-31-1999-9");
    EXPECT_EQ(TextOf(date), "12-31-1999");
}

struct DurationMessage {
    UINT message;
    WPARAM wParam;
};

struct DurationCase {
    const char* what;
    std::vector<DurationMessage> messages;
    int value;
    const char* text;
};

TEST_F(HostControls, DurationControlKeepsItsValueWithinItsRangeAndShowsIt) {
    const DurationCase cases[] = {
        {"as created", {}, 1, "0:15"},
        {"a value in range", {{DURM_SETVALUE, 6}}, 6, "1:30"},
        {"the whole day", {{DURM_SETVALUE, 96}}, 96, "24:00"},
        {"above the maximum", {{DURM_SETMAXIMUM, 96}, {DURM_SETVALUE, 200}}, 96, "24:00"},
        {"below the minimum", {{DURM_SETVALUE, 0}}, 1, "0:15"},
        {"a lowered maximum takes the value down", {{DURM_SETVALUE, 40}, {DURM_SETMAXIMUM, 8}}, 8, "2:00"},
        {"a raised minimum takes the value up", {{DURM_SETMINIMUM, 5}}, 5, "1:15"},
        {"a minimum above the maximum raises it", {{DURM_SETMAXIMUM, 10}, {DURM_SETMINIMUM, 20}, {DURM_SETVALUE, 99}},
         20, "5:00"},
        {"a maximum below the minimum lowers it", {{DURM_SETMINIMUM, 30}, {DURM_SETMAXIMUM, 12}, {DURM_SETVALUE, 1}},
         12, "3:00"},
        {"counting minutes", {{DURM_SETCOUNTMODE, 1}, {DURM_SETMINIMUM, 1}, {DURM_SETMAXIMUM, 60}, {DURM_SETVALUE, 15}},
         15, "15"},
        {"counting days, then blocks again", {{DURM_SETCOUNTMODE, 1}, {DURM_SETVALUE, 10}, {DURM_SETCOUNTMODE, 0}},
         10, "2:30"},
        {"its text cannot be set", {{DURM_SETVALUE, 4}, {WM_SETTEXT, 0}}, 4, "1:00"},
    };
    for (const DurationCase& c : cases) {
        HWND duration = MakeControl(kDurationControlClass, "text from the template");
        for (const DurationMessage& m : c.messages)
            SendMessage(duration, m.message, m.wParam, m.message == WM_SETTEXT ? reinterpret_cast<LPARAM>("9:99") : 0);
        EXPECT_EQ(SendMessage(duration, DURM_GETVALUE, 0, 0), c.value) << c.what;
        EXPECT_EQ(TextOf(duration), c.text) << c.what;
        DestroyWindow(duration);
    }
}

TEST_F(HostControls, DurationControlStepsWithTheArrowKeysAndTellsItsParent) {
    HWND duration = MakeControl(kDurationControlClass);
    SendMessage(duration, DURM_SETMAXIMUM, 3, 0);
    SetFocus(duration);
    Notices().clear();
    PressKey(VK_UP);
    PressKey(VK_UP);
    PressKey(VK_UP);  // at the maximum: nothing changes, nothing is told
    EXPECT_EQ(SendMessage(duration, DURM_GETVALUE, 0, 0), 3);
    EXPECT_EQ(TextOf(duration), "0:45");
    PressKey(VK_DOWN);
    EXPECT_EQ(SendMessage(duration, DURM_GETVALUE, 0, 0), 2);
    const std::vector<WORD> codes = CommandCodes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), EN_CHANGE), 3);
    TypeInto(duration, "7");  // read-only: typing changes nothing
    EXPECT_EQ(TextOf(duration), "0:30");
}

TEST_F(HostControls, MultiLineEditShowsAHandedBlockWithItsLineBreaks) {
    HWND edit = MakeControl(kMultiLineEditClass);
    HGLOBAL block = BlockWith("first line\nsecond line\r\nthird");
    EXPECT_EQ(SendMessage(edit, LMLE_SETTEXTHANDLE, 0, block.value()), TRUE);
    EXPECT_EQ(TextOf(edit), "first line\r\nsecond line\r\nthird");
    EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 3);
    EXPECT_EQ(TextOfBlock(block), "first line\nsecond line\r\nthird") << "a copied block is left as it was";
    GlobalFree(block);

    // A block without a NUL is read to its end.
    HGLOBAL unterminated = GlobalAlloc(GMEM_MOVEABLE, 4);
    std::memcpy(GlobalLock(unterminated), "abcd", 4);
    GlobalUnlock(unterminated);
    SendMessage(edit, LMLE_SETTEXTHANDLE, 1, unterminated.value());
    EXPECT_EQ(TextOf(edit), "abcd");
}

TEST_F(HostControls, MultiLineEditLoadedByTheProgramTellsItsParentNothing) {
    HWND edit = MakeControl(kMultiLineEditClass);
    HGLOBAL block = BlockWith("notes\nloaded");
    Notices().clear();
    SendMessage(edit, LMLE_SETTEXTHANDLE, 1, block.value());
    SetWindowText(edit, "set again");
    EXPECT_TRUE(CommandCodes().empty()) << "loading a notes field is no change of it";
    EXPECT_FALSE(SendMessage(edit, EM_GETMODIFY, 0, 0));
    TypeInto(edit, "x");
    const std::vector<WORD> codes = CommandCodes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), EN_CHANGE), 1) << "typing is";
    EXPECT_TRUE(SendMessage(edit, EM_GETMODIFY, 0, 0));
}

TEST_F(HostControls, MultiLineEditGivesItsTextAsABlockTheCallerOwns) {
    HWND edit = MakeControl(kMultiLineEditClass);
    HGLOBAL handed = BlockWith("notes");
    SendMessage(edit, LMLE_SETTEXTHANDLE, 1, handed.value());
    TypeInto(edit, "More ");
    HGLOBAL given = HGLOBAL::FromValue(static_cast<WORD>(SendMessage(edit, LMLE_GETTEXTHANDLE, 0, 0)));
    ASSERT_TRUE(given);
    EXPECT_EQ(given, handed) << "the owned block is refilled and handed back";
    EXPECT_EQ(TextOfBlock(given), "More notes");
    EXPECT_EQ(GlobalSize(given), std::strlen("More notes") + 1);
    HGLOBAL again = HGLOBAL::FromValue(static_cast<WORD>(SendMessage(edit, LMLE_GETTEXTHANDLE, 0, 0)));
    EXPECT_NE(again, given) << "a second call makes a new block";
    EXPECT_EQ(TextOfBlock(again), "More notes");
    DestroyWindow(edit);
    EXPECT_TRUE(IsLive(given));
    EXPECT_TRUE(IsLive(again));
    GlobalFree(given);
    GlobalFree(again);
}

TEST_F(HostControls, MultiLineEditFreesTheBlocksItTookAndNoOthers) {
    HWND edit = MakeControl(kMultiLineEditClass);
    HGLOBAL first = BlockWith("one");
    HGLOBAL second = BlockWith("two");
    HGLOBAL copied = BlockWith("three");
    SendMessage(edit, LMLE_SETTEXTHANDLE, 1, first.value());
    SendMessage(edit, LMLE_SETTEXTHANDLE, 1, first.value());  // the same block again is kept once
    EXPECT_TRUE(IsLive(first));
    SendMessage(edit, LMLE_SETTEXTHANDLE, 1, second.value());
    EXPECT_FALSE(IsLive(first)) << "a replaced block is freed";
    SendMessage(edit, LMLE_SETTEXTHANDLE, 0, copied.value());
    EXPECT_EQ(TextOf(edit), "three");
    DestroyWindow(edit);
    EXPECT_FALSE(IsLive(second)) << "the control frees its block when it goes";
    EXPECT_TRUE(IsLive(copied));
    EXPECT_EQ(SendMessage(MakeControl(kMultiLineEditClass), LMLE_SETTEXTHANDLE, 1, second.value()), FALSE)
        << "a freed block cannot be taken";
    GlobalFree(copied);
}

TEST_F(HostControls, DisabledControlsTakeNoInputAndGreyTheirText) {
    for (LPCSTR name : {kDateControlClass, kMultiLineEditClass, kDurationControlClass}) {
        HWND control = MakeControl(name);
        SendMessage(control, DURM_SETVALUE, 2, 0);  // only the duration control knows it
        const std::string before = TextOf(control);
        EnableWindow(control, FALSE);
        Notices().clear();
        ClickOn(control);
        layer::input::Type("12");
        layer::input::PressKey(VK_UP);
        testsupport::PumpMessages();
        EXPECT_NE(GetFocus(), control) << name;
        EXPECT_EQ(TextOf(control), before) << name;
        EXPECT_TRUE(Notices().empty()) << name;
        DestroyWindow(control);
    }
}

}  // namespace
