// The poll: the one-second timer procedure counts ticks up to the poll interval (NETWORKINTERVAL
// minutes) and then runs the network update, with the timer stopped meanwhile.
#pragma once

#include "win/windows.h"

namespace teamcal {

// The most minutes between polls that the module keeps; a longer interval is taken as this.
constexpr SHORT kLongestPollInterval = 60;

namespace exports {
// The timer procedure (exported, ordinal 101); it reads none of its arguments.
extern "C" __attribute__((visibility("default"))) void CALLBACK TIMERPROC(HWND, UINT, UINT, DWORD);
}  // namespace exports

// At OPENMODULE: the interval from NETWORKINTERVAL and the timer started; when no timer can be
// made the user is told (string 13) and the module works on without polling.
void StartPolling();
// Minutes between polls: 0 (or less) switches polling off, more than 60 is taken as 60. The tick
// count is kept, so a shorter interval than the ticks counted polls at the next tick.
void SetPollInterval(SHORT minutes);
SHORT PollInterval();
// Seconds counted since the last poll.
LONG PollTicks();

}  // namespace teamcal
