/*
 * Beeps by the style's icon bits, then leaves the box and its result to TimerMessageBox.
 */
#include "groupsched/data/connection/connection_box.h"

#include "groupsched/data/state/network_timer.h"

namespace teamcal {

int ConnectionBox(HWND owner, const char* text, UINT style, const char* caption) {
    ::MessageBeep(style & MB_ICONMASK);
    return TimerMessageBox(owner, text, caption, style);
}

}  // namespace teamcal
