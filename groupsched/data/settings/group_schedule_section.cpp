#include "groupsched/data/settings/group_schedule_section.h"

#include "groupsched/data/state/module_state.h"
#include "win/private_file.h"

int ReadTextSetting(const char* key, const char* defaultValue, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) return 0;
    return GetPrivateProfileString(kGroupScheduleSection, key, defaultValue, buffer, size,
                                   teamcal::HostSettingsFile().c_str());
}

// The section holds the log-in hash and the protected access passwords: the file is the user's alone.
BOOL WriteTextSetting(const char* key, const char* value) {
    const char* file = teamcal::HostSettingsFile().c_str();
    return layer::MakePrivateFile(file) && WritePrivateProfileString(kGroupScheduleSection, key, value ? value : "", file);
}
