#include "groupsched/settings/group_schedule_section.h"

#include "groupsched/module/module_state.h"

int ReadTextSetting(const char* key, const char* defaultValue, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) return 0;
    return GetPrivateProfileString(kGroupScheduleSection, key, defaultValue, buffer, size,
                                   teamcal::HostSettingsFile().c_str());
}

BOOL WriteTextSetting(const char* key, const char* value) {
    return WritePrivateProfileString(kGroupScheduleSection, key, value ? value : "",
                                     teamcal::HostSettingsFile().c_str());
}
