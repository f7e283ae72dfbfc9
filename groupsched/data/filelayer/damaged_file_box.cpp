/*
 * Turns a waiting damage report into a message box.
 */
#include "groupsched/data/filelayer/damaged_file_box.h"

#include <string>

#include "groupsched/data/filelayer/damage_report.h"
#include "groupsched/data/site/site_lock.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/data/state/network_timer.h"

namespace teamcal {

void ShowDamagedFileBox() {
    // Tested before TakeDamagedFileText, which marks the report as shown; taken first, a text that
    // cannot be displayed now would be lost.
    if (!HasModuleWindow() || SiteLockDepth() > 0) return;
    std::string text = TakeDamagedFileText();
    if (text.empty()) return;
    MessageBeep(MB_ICONSTOP);
    TimerMessageBox(ModuleWindow(), text.c_str(), nullptr, MB_OK | MB_ICONSTOP | MB_TASKMODAL);
}

}  // namespace teamcal
