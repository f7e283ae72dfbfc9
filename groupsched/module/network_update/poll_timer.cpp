/*
 * Counts timer ticks and runs the network update when enough have gone by. StartPolling sets the
 * interval and the timer procedure before it starts the timer. From then on each tick goes through
 * TIMERPROC, which shares one file-wide state with the functions that set and read the interval
 * and the count.
 */
#include "groupsched/module/network_update/poll_timer.h"

#include <algorithm>

#include "afx/cstring.h"
#include "groupsched/data/dialogs/teamcal_caption.h"
#include "groupsched/data/settings/group_settings.h"
#include "groupsched/data/state/network_timer.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/network_update/network_update.h"
#include "win/layer.h"

namespace teamcal {
namespace {

constexpr LONG kSecondsPerMinute = 60;

struct PollState {
    LONG ticks = 0;
    SHORT interval = 0;
};

PollState g_poll;

const layer::ResetPart reset{[] { g_poll = PollState{}; }};

}  // namespace

namespace exports {

void CALLBACK TIMERPROC(HWND, UINT, UINT, DWORD) {
    // With polling off the timer may run on, but nothing is counted.
    if (g_poll.interval == 0) return;
    ++g_poll.ticks;
    // An interval of 5 minutes is reached at the 300th tick.
    if (g_poll.ticks < static_cast<LONG>(g_poll.interval) * kSecondsPerMinute) return;
    BOOL wasRunning = StopNetworkTimer();
    NetworkUpdate();
    // Zeroed after the update, so the next interval is counted from its end.
    g_poll.ticks = 0;
    if (wasRunning) StartNetworkTimer();
}

}  // namespace exports

void StartPolling() {
    SetPollInterval(static_cast<SHORT>(std::clamp(GetNetworkInterval(), 0, int{kLongestPollInterval})));
    SetNetworkTimerProc(exports::TIMERPROC);
    StopNetworkTimer();  // a second OPENMODULE keeps one timer
    if (StartNetworkTimer() != 0) return;
    MessageBeep(MB_ICONEXCLAMATION);
    CString text;
    text.LoadString(IDS_NO_TIMER);
    MessageBox(HWND(), text, kGroupSchedulingCaption, MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
}

void SetPollInterval(SHORT minutes) {
    g_poll.interval = std::clamp<SHORT>(minutes, 0, kLongestPollInterval);
}

SHORT PollInterval() { return g_poll.interval; }
LONG PollTicks() { return g_poll.ticks; }

}  // namespace teamcal
