// Timers on the layer's clock, and the clock's system calls.
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "messages/queue_internal.h"
#include "system/clock.h"
#include "win/layer.h"
#include "win/message_queue.h"
#include "win/window.h"

namespace layer::queue {
namespace {

// Keeps a list of timers and turns due ones into WM_TIMER messages on request; no timer fires by
// itself. SetTimer adds or restarts an entry, and TakeTimer picks the earliest due one, builds its
// message and moves its due time on. AdvanceClock drives the same path under the virtual clock,
// stopping at due times and pumping messages there. The timers, the id counter and the creation
// counter live in one shared state.
struct Timer {
    HWND hwnd;
    UINT id = 0;
    UINT elapse = 0;
    TIMERPROC proc = nullptr;
    std::int64_t due = 0;
    std::uint64_t order = 0;  // creation order breaks ties between timers due together
};

struct TimerState {
    std::vector<Timer> timers;
    UINT nextWindowlessId = 1;
    std::uint64_t nextOrder = 0;
};

// Never destroyed: a module library that stays mapped to the end kills its timers from its own
// static destructors, which may run after this file's.
TimerState& State() {
    static TimerState& state = *new TimerState;
    return state;
}

// A reset also starts the windowless ids and the creation order over.
const ResetPart reset{[] { State() = TimerState{}; }};

// A timer is identified by window and id together, so two windows can use the same id.
std::vector<Timer>::iterator FindTimer(HWND hwnd, UINT id) {
    auto& timers = State().timers;
    return std::find_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
}

// The earliest due timer passing the filter, ties in creation order.
std::vector<Timer>::iterator EarliestDue(HWND filter, std::int64_t limit) {
    auto& timers = State().timers;
    auto best = timers.end();
    for (auto it = timers.begin(); it != timers.end(); ++it) {
        // The limit is inclusive: a timer due exactly now counts as due.
        if (it->due > limit || !PassesWindowFilter(it->hwnd, filter)) continue;
        if (best == timers.end() || it->due < best->due || (it->due == best->due && it->order < best->order)) best = it;
    }
    return best;
}

void PumpAll() {
    MSG msg;
    while (PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // The peek has already removed WM_QUIT, so it is posted again for the program's own
            // message loop to find.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

}  // namespace

std::optional<MSG> TakeTimer(HWND filter, bool remove) {
    std::int64_t now = NowMs();
    auto it = EarliestDue(filter, now);
    if (it == State().timers.end()) return std::nullopt;
    MSG msg;
    msg.hwnd = it->hwnd;
    msg.message = WM_TIMER;
    msg.wParam = it->id;
    msg.lParam = reinterpret_cast<LPARAM>(it->proc);
    msg.time = TickMs();
    // A mere peek leaves the timer due, so the next call finds it again. When removing, a timer of
    // 100 ms due at 200 and taken at 450 steps through 300 and 400 to 500.
    if (remove) {
        // One WM_TIMER however late: a timer that fell behind catches up to the next due time.
        do it->due += it->elapse; while (it->due <= now);
    }
    return msg;
}

std::optional<std::int64_t> NextTimerDue() {
    // The widest limit lets timers not yet due pass as well; the time returned may also lie in the
    // past.
    auto it = EarliestDue(NULL, INT64_MAX);
    if (it == State().timers.end()) return std::nullopt;
    return it->due;
}

void KillWindowTimers(HWND hwnd) {
    auto& timers = State().timers;
    // Windowless timers share the null handle and belong to no window, so a null hwnd removes
    // nothing.
    timers.erase(std::remove_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.hwnd == hwnd && hwnd; }),
                 timers.end());
}

}  // namespace layer::queue

namespace layer {
void AdvanceClock(std::uint32_t ms) {
    if (!IsVirtualClock()) throw std::logic_error("AdvanceClock needs the virtual clock");
    const std::int64_t target = NowMs() + ms;
    for (;;) {
        // Searched afresh in each round, because the handlers run by PumpAll may set or kill
        // timers and so invalidate the iterator.
        auto it = queue::EarliestDue(NULL, target);
        if (it == queue::State().timers.end()) break;
        clock::SetVirtualNow(it->due);
        queue::PumpAll();
    }
    // With a 100 ms timer set at 0, advancing by 250 stops at 100 and 200, then ends here at 250
    // with a last pump.
    clock::SetVirtualNow(target);
    queue::PumpAll();
}

std::optional<std::int64_t> NextTimerDueMs() { return queue::NextTimerDue(); }
}  // namespace layer

using namespace layer::queue;

UINT SetTimer(HWND hwnd, UINT id, UINT elapseMs, TIMERPROC proc) {
    if (hwnd && !IsWindow(hwnd)) return 0;
    // At least 1 ms: with 0 the catch-up loop in TakeTimer would never get past the current time.
    UINT elapse = std::max<UINT>(elapseMs, 1);
    if (hwnd) {
        auto it = FindTimer(hwnd, id);
        if (it != State().timers.end()) {
            // Setting an existing timer again restarts its period but keeps its order, and so its
            // place among timers due together.
            it->elapse = elapse;
            it->proc = proc;
            it->due = layer::NowMs() + elapse;
            return id == 0 ? 1 : id;
        }
    } else {
        // With neither a window nor a procedure, nothing could receive the timer.
        if (proc == nullptr) return 0;
        // The caller's id is ignored for a windowless timer. The counter may wrap, so 0 and ids
        // still in use are skipped.
        do id = State().nextWindowlessId++; while (id == 0 || FindTimer(NULL, id) != State().timers.end());
    }
    Timer t;
    t.hwnd = hwnd;
    t.id = id;
    t.elapse = elapse;
    t.proc = proc;
    t.due = layer::NowMs() + elapse;
    t.order = State().nextOrder++;
    State().timers.push_back(t);
    return id == 0 ? 1 : id;
}

BOOL KillTimer(HWND hwnd, UINT id) {
    auto it = FindTimer(hwnd, id);
    if (it == State().timers.end()) return FALSE;
    // Only the list entry goes; a WM_TIMER that TakeTimer has already handed out is not withdrawn.
    State().timers.erase(it);
    return TRUE;
}

DWORD GetTickCount() { return layer::TickMs(); }
DWORD GetCurrentTime() { return layer::TickMs(); }

std::int64_t ClockTime(std::int64_t* out) {
    // Whole seconds, cut and not rounded: 1999 ms gives 1.
    std::int64_t seconds = layer::NowMs() / 1000;
    if (out != nullptr) *out = seconds;
    return seconds;
}

void Sleep(DWORD ms) { layer::SleepMs(ms); }
