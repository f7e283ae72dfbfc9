// The scripted user's keys with modifiers and mouse actions at a point, as the input messages a
// window gets: Alt and F10 make system keys, the right button its own messages, and a control
// inside a pane is found by its id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pump.h"
#include "win/scripted_user.h"
#include "win/windows.h"

namespace {

namespace script = layer::script;

// Checks which messages scripted input turns into. The windows of a small tree share
// RecordingProc, which writes the input messages it gets as short lines into g_seen; a test
// performs an action on the top window, pumps the queue and compares the lines. Both tests share
// g_seen, so it has to be cleared before an action whose messages are to be compared.
constexpr int kPaneId = 10;
constexpr int kInnerId = 77;

std::vector<std::string> g_seen;

// An empty name marks a message that is not recorded; RecordingProc relies on this to skip the
// rest, WM_CHAR included.
std::string Name(UINT message) {
    switch (message) {
        case WM_KEYDOWN: return "keydown";
        case WM_KEYUP: return "keyup";
        case WM_SYSKEYDOWN: return "syskeydown";
        case WM_SYSKEYUP: return "syskeyup";
        case WM_LBUTTONDOWN: return "ldown";
        case WM_LBUTTONUP: return "lup";
        case WM_LBUTTONDBLCLK: return "ldouble";
        case WM_RBUTTONDOWN: return "rdown";
        case WM_RBUTTONUP: return "rup";
        default: return "";
    }
}

// Records key messages of other keys than Shift, Ctrl and Alt (with "+alt" for the context bit),
// and button messages with their point and the keys held.
LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const std::string name = Name(message);
    // The two kinds are kept apart because wParam differs: a virtual key code for keys, a mask of
    // held keys and buttons for the mouse.
    const bool key = message >= WM_KEYFIRST && message <= WM_KEYLAST;
    // Leaving out the modifiers' own messages reduces Ctrl+W to keydown 87 and keyup 87, 87 being
    // the code of W.
    if (key && !name.empty() && wParam != VK_SHIFT && wParam != VK_CONTROL && wParam != VK_MENU)
        g_seen.push_back(name + " " + std::to_string(wParam) + ((lParam & 0x20000000) ? " +alt" : ""));
    // The control id shows which window got the message, and the point is relative to that window:
    // a right press at 5,6 on the inner one gives rdown 77 5,6.
    if (!key && !name.empty())
        g_seen.push_back(name + " " + std::to_string(GetDlgCtrlID(hwnd)) + " " + std::to_string(LOWORD(lParam)) + "," +
                         std::to_string(HIWORD(lParam)) + ((wParam & MK_SHIFT) ? " shift" : ""));
    return DefWindowProc(hwnd, message, wParam, lParam);
}

struct InputCase {
    const char* what;
    script::Action action;
    std::vector<std::string> seen;
};

TEST(ScriptedInput, KeysWithModifiersAndMouseActionsArriveAsAPersonsInput) {
    WNDCLASS wc{};
    // Without CS_DBLCLKS the second press would arrive as a plain WM_LBUTTONDOWN and no ldouble
    // would be seen.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = "ScriptedInputRecorder";
    ASSERT_TRUE(RegisterClass(&wc));
    HWND top = CreateWindow("ScriptedInputRecorder", "Recorder", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200,
                            HWND(), HMENU(), HINSTANCE(), nullptr);
    HWND pane = CreateWindow("ScriptedInputRecorder", "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 150, top,
                             HMENU::FromValue(kPaneId), HINSTANCE(), nullptr);
    // Sits two levels below top, so finding it by id takes a search beyond top's direct children.
    // Its size of 100 by 60 puts the centre at 50,30, where the right click without a point is
    // expected.
    HWND inner = CreateWindow("ScriptedInputRecorder", "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 60, pane,
                              HMENU::FromValue(kInnerId), HINSTANCE(), nullptr);
    ASSERT_TRUE(inner);
    const InputCase cases[] = {
        {"ctrl+w", script::Key('W', script::kControl), {"keydown 87", "keyup 87"}},
        {"alt+w", script::Key('W', script::kAlt), {"syskeydown 87 +alt", "syskeyup 87 +alt"}},
        {"ctrl+alt+w", script::Key('W', script::kControl | script::kAlt), {"keydown 87 +alt", "keyup 87 +alt"}},
        {"f10", script::Key(VK_F10), {"syskeydown 121", "syskeyup 121"}},
        {"shift+f10", script::Key(VK_F10, script::kShift), {"syskeydown 121", "syskeyup 121"}},
        {"right press", script::MouseDown(kInnerId, {5, 6}, script::kNone, script::Button::Right), {"rdown 77 5,6"}},
        {"right release", script::MouseUp(kInnerId, {7, 8}, script::kNone, script::Button::Right), {"rup 77 7,8"}},
        {"shift click at a point", script::ClickAt(kInnerId, {3, 4}, script::kShift),
         {"ldown 77 3,4 shift", "lup 77 3,4 shift"}},
        {"double-click at a point", script::DoubleClickAt(kInnerId, {20, 30}),
         {"ldown 77 20,30", "lup 77 20,30", "ldouble 77 20,30", "lup 77 20,30"}},
        {"right click in the centre", script::Click(kInnerId, script::kNone, script::Button::Right),
         {"rdown 77 50,30", "rup 77 50,30"}},
    };
    script::ModalInfo info;
    info.window = top;
    for (const InputCase& c : cases) {
        // Key messages go to the window with the focus, so each case starts by giving it to top.
        SetFocus(top);
        layer::AdvanceClock(1000);  // no double click with the case before
        g_seen.clear();
        // An empty string from perform means it succeeded; a text means it could not act, as for
        // an unknown control id.
        EXPECT_EQ(c.action.perform(info), "") << c.what;
        testsupport::PumpMessages();
        EXPECT_EQ(g_seen, c.seen) << c.what;
    }
    DestroyWindow(top);
}

TEST(ScriptedInput, AClickOnADisabledControlDoesNothing) {
    WNDCLASS wc{};
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = "ScriptedInputDisabled";
    ASSERT_TRUE(RegisterClass(&wc));
    HWND top = CreateWindow("ScriptedInputDisabled", "Recorder", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200,
                            HWND(), HMENU(), HINSTANCE(), nullptr);
    HWND inner = CreateWindow("ScriptedInputDisabled", "", WS_CHILD | WS_VISIBLE | WS_DISABLED, 10, 10, 100, 60, top,
                              HMENU::FromValue(kInnerId), HINSTANCE(), nullptr);
    ASSERT_TRUE(inner);
    script::ModalInfo info;
    info.window = top;
    g_seen.clear();
    // The action still counts as performed. The parent uses the same recorder, so an empty g_seen
    // also shows that the press is not passed up to it.
    EXPECT_EQ(script::ClickAt(kInnerId, {5, 5}, script::kNone, script::Button::Right).perform(info), "");
    EXPECT_EQ(script::MouseDown(kInnerId, {5, 5}).perform(info), "");
    testsupport::PumpMessages();
    EXPECT_EQ(g_seen, std::vector<std::string>{});
    // An id that matches no window is an error, unlike a disabled control.
    EXPECT_NE(script::MouseUp(99, {5, 5}).perform(info), "") << "no control 99";
    DestroyWindow(top);
}

}  // namespace
