#include "groupsched/settings/site_path.h"

#include "groupsched/module/module_state.h"
#include "groupsched/settings/group_schedule_section.h"

int GetSitePath(char* buffer, int size) {
    if (buffer == nullptr || size <= 0) return 0;
    return GetPrivateProfileString(kGroupScheduleSection, "SITEPATH", "", buffer, size,
                                   teamcal::HostSettingsFile().c_str());
}

BOOL SetSitePath(const char* path) {
    return WritePrivateProfileString(kGroupScheduleSection, "SITEPATH", path ? path : "",
                                     teamcal::HostSettingsFile().c_str());
}
