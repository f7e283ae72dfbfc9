/*
 * Shows waiting damage text in a stop box with a beep, or does nothing when there is none.
 */
#include "groupsched/module/damaged_file_box.h"

#include <string>

#include "groupsched/filelayer/damage_report.h"
#include "groupsched/module/module_state.h"
#include "groupsched/module/network_timer.h"
#include "groupsched/site/site_lock.h"

namespace teamcal {

void ShowDamagedFileBox() {
    // Leaves before taking the text, so no box opens within a site lock.
    if (!HasModuleWindow() || SiteLockDepth() > 0) return;
    std::string text = TakeDamagedFileText();
    if (text.empty()) return;
    MessageBeep(MB_ICONSTOP);
    TimerMessageBox(ModuleWindow(), text.c_str(), nullptr, MB_OK | MB_ICONSTOP | MB_TASKMODAL);
}

}  // namespace teamcal
