/*
 * Tells the user that a file group is locked and answers whether a path names a site, both for the
 * OpenSiteFileGroup template.
 */
#include "groupsched/data/filelayer/site_file_group.h"

#include "groupsched/data/dialogs/teamcal_caption.h"
#include "groupsched/data/site/site_status.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/data/state/network_timer.h"

void ReportGroupBusy(const SiteFileGroup& group) {
    MessageBeep(MB_ICONSTOP);
    // The beep comes before this test, so a busy group is signalled even when no window can own a
    // box.
    if (!teamcal::HasModuleWindow()) return;
    constexpr UINT style = MB_OK | MB_ICONSTOP | MB_TASKMODAL;
    if (group.box == BusyBoxKind::Timer) {
        teamcal::TimerMessageBox(teamcal::ModuleWindow(), group.busyText, teamcal::kGroupSchedulingCaption, style);
    } else {
        MessageBox(teamcal::ModuleWindow(), group.busyText, teamcal::kGroupSchedulingCaption, style);
    }
}

bool SiteExists(const char* sitePath) { return WORKGROUPEXISTS(sitePath) != 0; }
