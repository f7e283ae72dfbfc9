#include "groupsched/data/state/network_timer.h"

#include "groupsched/data/dialogs/teamcal_caption.h"
#include "win/layer.h"

namespace teamcal {
namespace {

constexpr UINT kTimerId = 1;
constexpr UINT kTimerPeriodMs = 1000;

void CALLBACK NoTick(HWND, UINT, UINT, DWORD) {}

struct TimerState {
    short id = -1;
    TIMERPROC proc = NoTick;
};

TimerState g_timer;

const layer::ResetPart reset{[] { g_timer = TimerState{}; }};

}  // namespace

void SetNetworkTimerProc(TIMERPROC proc) { g_timer.proc = proc ? proc : NoTick; }

short StartNetworkTimer() {
    g_timer.id = static_cast<short>(SetTimer(nullptr, kTimerId, kTimerPeriodMs, g_timer.proc));
    return g_timer.id;
}

BOOL StopNetworkTimer() {
    if (g_timer.id < 0) return FALSE;
    if (g_timer.id != 0) KillTimer(nullptr, static_cast<UINT>(g_timer.id));
    g_timer.id = -1;
    return TRUE;
}

short NetworkTimerId() { return g_timer.id; }
bool IsNetworkTimerRunning() { return g_timer.id >= 0; }

int TimerMessageBox(HWND owner, const char* text, const char* caption, UINT style) {
    BOOL wasRunning = StopNetworkTimer();
    int answer = MessageBox(owner, text, caption ? caption : kGroupSchedulingCaption, style);
    if (wasRunning) StartNetworkTimer();
    return answer;
}

}  // namespace teamcal
