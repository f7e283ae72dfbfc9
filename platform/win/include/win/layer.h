// Control of the layer itself (not part of the system API): the clock, the library directory,
// resetting the per-process state between tests.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "win/types.h"

namespace layer {

// Clock. Programs run on real time; tests switch to a virtual clock and advance it by hand.
// Every timer, wait, tick count and time of day of the layer reads this clock.
void UseVirtualClock(std::int64_t startEpochMs = 1735725600000);  // 2025-01-01 10:00 UTC
void UseRealClock();
bool IsVirtualClock();
std::int64_t NowMs();                 // milliseconds since the epoch, on the layer's clock
std::uint32_t TickMs();               // milliseconds since the layer started (GetTickCount)
// Advances the virtual clock by ms: every timer falling due fires in order, and the messages it
// causes are dispatched before the next one. Not allowed on the real clock.
void AdvanceClock(std::uint32_t ms);
// When the earliest timer falls due (milliseconds since the epoch, on the layer's clock); nothing
// while no timer is set. A loop that waits for outside input sleeps no longer than this.
std::optional<std::int64_t> NextTimerDueMs();
// Sleeps ms on the layer's clock without pumping messages (virtual: the clock just moves on,
// firing no timers until someone pumps).
void SleepMs(std::uint32_t ms);

// A person at a real display (win/x11_display.h) in place of the scripted user. While set, every
// loop with nothing queued (GetMessage, WaitMessage, the modal loops of dialogs, boxes and menus)
// calls wait, which returns once outside input may have come or the next timer is due, and a modal
// that no expectation names is the person's to end, not a failure. Empty: the scripted user again.
void SetLiveUser(std::function<void()> wait);

// Directory that LoadLibrary searches (absolute). Defaults to ../lib beside the running program.
void SetLibraryDirectory(const std::string& dir);
std::string LibraryDirectory();

// Throws away every window, timer, handle and recording of this process's layer state, as if
// the process had just started. Tests call it between cases.
void Reset();
// Each part of the layer, and each library that keeps state of its own, registers how its part of
// the state is reset: `const layer::ResetPart reset{[] { ... }};` in a source file. Resets run in
// the reverse order of registration; a part is dropped when its object goes (its library is
// unloaded), so no reset calls into a library that is gone.
class ResetPart {
public:
    explicit ResetPart(std::function<void()> reset);
    ~ResetPart();
    ResetPart(const ResetPart&) = delete;
    ResetPart& operator=(const ResetPart&) = delete;
    void Run() const { reset_(); }

private:
    std::function<void()> reset_;
};
// What a library sets up again once a reset is over, after every reset part has run (its global
// window classes, which the reset of the class registry throws away): restore parts run in the
// order they were made, and a part is dropped when its object goes.
//   `const layer::RestorePart restore{[] { ... }};` in a source file.
class RestorePart {
public:
    explicit RestorePart(std::function<void()> restore);
    ~RestorePart();
    RestorePart(const RestorePart&) = delete;
    RestorePart& operator=(const RestorePart&) = delete;
    void Run() const { restore_(); }

private:
    std::function<void()> restore_;
};

}  // namespace layer
