// Control of the layer itself (not part of the system API): the clock, the library directory,
// resetting the per-process state between tests.
#pragma once

#include <functional>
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
// Sleeps ms on the layer's clock without pumping messages (virtual: the clock just moves on,
// firing no timers until someone pumps).
void SleepMs(std::uint32_t ms);

// Directory that LoadLibrary searches (absolute). Defaults to ../lib beside the running program.
void SetLibraryDirectory(const std::string& dir);
std::string LibraryDirectory();

// Throws away every window, timer, handle and recording of this process's layer state, as if
// the process had just started. Tests call it between cases.
void Reset();
// Subsystems of the layer register how their part of the state is reset.
void OnReset(std::function<void()> resetPart);
// Registers a reset at load time: `const layer::ResetPart reset{[] { ... }};` in a source file.
struct ResetPart {
    explicit ResetPart(std::function<void()> resetPart) { OnReset(std::move(resetPart)); }
};

}  // namespace layer
