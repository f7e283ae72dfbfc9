// The message loop of a program shown in an X window. The X window is the layer's live user: when
// a loop of the layer (this one or a modal one) has nothing queued, the changed screen is drawn,
// the loop sleeps on the X connection until the next timer is due, and the X events that came
// are turned into the layer's input.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>

#include "win/gdi_screen.h"
#include "win/layer.h"
#include "win/message_queue.h"
#include "win/window.h"
#include "win/x11_display.h"
#include "x11_input.h"
#include "x11_screen_window.h"

namespace layer::x11 {
namespace {

// The close box of the program's main window: the topmost visible top-level window with no owner.
// While a modal dialog or box disables it, its close box does nothing.
void CloseMainWindow() {
    for (HWND hwnd = GetTopWindow(NULL); hwnd; hwnd = GetWindow(hwnd, GW_HWNDNEXT)) {
        if (IsWindowVisible(hwnd) && !GetWindow(hwnd, GW_OWNER)) {
            if (IsWindowEnabled(hwnd)) PostMessage(hwnd, WM_CLOSE, 0, 0);
            return;
        }
    }
    PostQuitMessage(0);
}

// Milliseconds until the next layer timer is due, or -1 while no timer is set.
int MsUntilNextTimer() {
    const std::optional<std::int64_t> due = NextTimerDueMs();
    if (!due) return -1;
    return static_cast<int>(std::clamp<std::int64_t>(*due - NowMs(), 0, INT32_MAX));
}

// What the layer's loops do when they have nothing queued. The program's life ends with its last
// top-level window, whether or not it posted a quit.
void ShowAndWait(ScreenWindow& window) {
    if (!GetTopWindow(NULL)) {
        PostQuitMessage(0);
        return;
    }
    window.Show(ScreenPicture());
    window.WaitForEvent(MsUntilNextTimer());
    XEvent event;
    while (window.NextEvent(event)) {
        if (window.IsCloseRequest(event))
            CloseMainWindow();
        else if (event.type == Expose)
            window.Redraw(event.xexpose.x, event.xexpose.y, event.xexpose.width, event.xexpose.height);
        else
            FeedInput(event);
    }
}

// The X window is the live user for as long as it exists.
struct LiveUser {
    explicit LiveUser(ScreenWindow& window) { SetLiveUser([&window] { ShowAndWait(window); }); }
    ~LiveUser() { SetLiveUser({}); }
    LiveUser(const LiveUser&) = delete;
    LiveUser& operator=(const LiveUser&) = delete;
};

}  // namespace

int RunDisplayLoop(const std::string& title, const MessageLoop& loop) {
    if (IsVirtualClock()) {
        std::fprintf(stderr, "%s: the X display runs on the real clock, not the virtual one\n", title.c_str());
        return kDisplayUnavailable;
    }
    RECT screen{};
    GetWindowRect(GetDesktopWindow(), &screen);
    std::string error;
    std::unique_ptr<ScreenWindow> window =
        ScreenWindow::Open(title, screen.right - screen.left, screen.bottom - screen.top, error);
    if (!window) {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), error.c_str());
        return kDisplayUnavailable;
    }
    const LiveUser live(*window);
    return loop();
}

int RunPlainMessageLoop() {
    MSG msg;
    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}

}  // namespace layer::x11
