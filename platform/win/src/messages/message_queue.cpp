// Sending, posting, retrieving and dispatching messages.
#include <deque>
#include <thread>

#include "messages/queue_internal.h"
#include "paint/paint_frame.h"
#include "win/layer.h"
#include "win/message_queue.h"
#include "win/window.h"
#include "windows/window_manager.h"

namespace layer::queue {
namespace {

// Stores posted messages and supplies the program's loops with one message at a time. GetMessage
// and WaitMessage both call PeekMessage, which asks TakeNext to try posted messages, quit, input,
// painting and timers, in that order. When none has anything, the loops try the idle handler, then
// the live user, then sleep until the next timer if the clock is real. SendMessage bypasses all
// this and calls the window procedure directly.
struct QueueState {
    std::deque<MSG> posted;
    bool quitPosted = false;
    int quitCode = 0;
    DWORD lastTime = 0;
    POINT lastPos;
    std::function<bool()> idle;
    std::function<void()> live;
};

QueueState& State() {
    static QueueState state;
    return state;
}

// The idle handler is moved out before the state is replaced and put back afterwards; posted
// messages, a pending quit and the live user are dropped.
const ResetPart reset{[] {
    auto idle = std::move(State().idle);  // the scripted user installs itself once per process
    State() = QueueState{};
    State().idle = std::move(idle);
}};

MSG Stamp(MSG msg) {
    msg.time = TickMs();
    return msg;
}

// Takes the oldest message that passes both filters; those passed over keep their place and order.
std::optional<MSG> TakePosted(HWND filter, UINT min, UINT max, bool remove) {
    auto& posted = State().posted;
    for (auto it = posted.begin(); it != posted.end(); ++it) {
        if (!PassesWindowFilter(it->hwnd, filter) || !PassesRange(it->message, min, max)) continue;
        // Copied before the erase, which invalidates the iterator.
        MSG msg = *it;
        if (remove) posted.erase(it);
        return msg;
    }
    return std::nullopt;
}

std::optional<MSG> TakeQuit(HWND filter, UINT min, UINT max, bool remove) {
    // Quit is a flag, not a queue entry, so matching posted messages come out before it, and a
    // call with a window filter does not see it.
    if (!State().quitPosted || filter || !PassesRange(WM_QUIT, min, max)) return std::nullopt;
    MSG msg;
    msg.message = WM_QUIT;
    msg.wParam = static_cast<WPARAM>(State().quitCode);
    if (remove) State().quitPosted = false;
    return Stamp(msg);
}

// A window that needs painting, parents before their children.
HWND FindWindowToPaint(const std::vector<HWND>& windows, HWND filter) {
    for (HWND hwnd : windows) {
        wm::Window* w = wm::Find(hwnd);
        // Skipping a hidden window skips its children too, whatever their own state.
        if (w == nullptr || !(w->style & WS_VISIBLE)) continue;
        if (w->hasUpdate && w->redraw && PassesWindowFilter(hwnd, filter)) return hwnd;
        if (HWND child = FindWindowToPaint(w->children, filter)) return child;
    }
    return NULL;
}

// There is no remove flag because nothing is stored: WM_PAINT is made anew from the window's state
// and keeps coming until hasUpdate is cleared.
std::optional<MSG> TakePaint(HWND filter, UINT min, UINT max) {
    if (!PassesRange(WM_PAINT, min, max)) return std::nullopt;
    HWND hwnd = FindWindowToPaint(wm::TopLevelWindows(), filter);
    if (!hwnd) return std::nullopt;
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = WM_PAINT;
    return Stamp(msg);
}

std::optional<MSG> TakeNext(HWND filter, UINT min, UINT max, bool remove) {
    if (auto m = TakePosted(filter, min, max, remove)) return m;
    if (auto m = TakeQuit(filter, min, max, remove)) return m;
    if (auto m = TakeInput(filter, min, max, remove)) return m;
    if (auto m = TakePaint(filter, min, max)) return m;
    if (PassesRange(WM_TIMER, min, max))
        if (auto m = TakeTimer(filter, remove)) return m;
    return std::nullopt;
}

}  // namespace

// Drops the window's posted messages and timers, so that neither reaches its handle later.
void ForgetWindow(HWND hwnd) {
    auto& posted = State().posted;
    for (auto it = posted.begin(); it != posted.end();) it = it->hwnd == hwnd ? posted.erase(it) : it + 1;
    KillWindowTimers(hwnd);
}

void SetIdleHandler(std::function<bool()> handler) { State().idle = std::move(handler); }

// True makes the waiting loops look for a message again, so a handler must return false once it
// has nothing more to do, or they never get past it.
bool RunIdleHandler() { return State().idle && State().idle(); }

bool HasLiveUser() { return static_cast<bool>(State().live); }

bool WaitForLiveUser() {
    if (!State().live) return false;
    State().live();
    return true;
}

bool PassesWindowFilter(HWND message, HWND filter) {
    // No filter passes everything; otherwise the filter window and its descendants pass.
    return !filter || message == filter || IsChild(filter, message);
}

bool PassesRange(UINT message, UINT min, UINT max) {
    // 0 and 0 together mean no range; otherwise both ends are included.
    return (min == 0 && max == 0) || (message >= min && message <= max);
}

// Posts a message at the front of the queue: the character of a translated key comes next.
void PostFront(const MSG& msg) { State().posted.push_front(Stamp(msg)); }

}  // namespace layer::queue

void layer::SetLiveUser(std::function<void()> wait) { layer::queue::State().live = std::move(wait); }

using namespace layer::queue;

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    layer::wm::Window* w = layer::wm::Find(hwnd);
    if (w == nullptr || w->proc == nullptr) return 0;
    return w->proc(hwnd, message, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd && !IsWindow(hwnd)) return FALSE;
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    State().posted.push_back(Stamp(msg));
    return TRUE;
}

// A second call before the quit is retrieved only replaces the exit code; one WM_QUIT comes out.
void PostQuitMessage(int exitCode) {
    State().quitPosted = true;
    State().quitCode = exitCode;
}

BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
    std::optional<MSG> next = TakeNext(hwnd, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0);
    if (!next) return FALSE;
    if (msg != nullptr) *msg = *next;
    // Updated even when the message is only looked at, so peeking also changes what GetMessageTime
    // and GetMessagePos answer.
    State().lastTime = next->time;
    State().lastPos = next->pt;
    return TRUE;
}

BOOL GetMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    MSG local;
    if (msg == nullptr) msg = &local;
    for (;;) {
        if (PeekMessage(msg, hwnd, filterMin, filterMax, PM_REMOVE)) return msg->message != WM_QUIT;
        if (RunIdleHandler() || WaitForLiveUser()) continue;
        std::optional<std::int64_t> due = NextTimerDue();
        // Sleeping happens only on the real clock; under a virtual clock a timer that is not yet
        // due does not keep the loop going.
        if (due && !layer::IsVirtualClock()) {
            std::int64_t wait = *due - layer::NowMs();
            // With a timer due at 1500 and the time at 1480 this sleeps 20 ms; one already due is
            // retried at once.
            if (wait > 0) std::this_thread::sleep_for(std::chrono::milliseconds(wait));
            continue;
        }
        // Nothing can arrive any more: end the loop as if the program had been told to quit.
        *msg = MSG{};
        msg->message = WM_QUIT;
        return FALSE;
    }
}

BOOL WaitMessage() {
    MSG msg;
    // Peeks without removing, so the message that ends the wait is still there for the caller to
    // retrieve.
    while (!PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE)) {
        if (RunIdleHandler() || WaitForLiveUser()) continue;
        std::optional<std::int64_t> due = NextTimerDue();
        if (!due || layer::IsVirtualClock()) return FALSE;
        std::int64_t wait = *due - layer::NowMs();
        if (wait > 0) std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    }
    return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
    if (msg == nullptr) return 0;
    // A timer message with a non-zero lParam carries a callback, which runs in place of the window
    // procedure.
    if (msg->message == WM_TIMER && msg->lParam != 0) {
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
        return 0;
    }
    // The frame has to be handled before the window procedure gets WM_PAINT for its client area.
    if (msg->message == WM_PAINT) layer::paint::SendFramePaintIfMarked(msg->hwnd);
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL InSendMessage() { return FALSE; }

DWORD GetMessageTime() { return State().lastTime; }

DWORD GetMessagePos() {
    // Each coordinate keeps its low 16 bits, x in the low word: an x of -1 is stored as 0xFFFF, so
    // callers must read the halves as signed.
    return MAKELONG(static_cast<WORD>(State().lastPos.x), static_cast<WORD>(State().lastPos.y));
}
