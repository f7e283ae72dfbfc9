/*
 * Reads and writes the integer settings by their descriptors, using the descriptor's default
 * unless the caller passes another.
 */
#include "groupsched/data/settings/integer_setting.h"

#include <cstdio>

#include "groupsched/data/settings/group_schedule_section.h"
#include "groupsched/data/state/module_state.h"

int ReadIntegerSetting(const IntegerSetting& setting) { return ReadIntegerSetting(setting, setting.defaultValue); }

int ReadIntegerSetting(const IntegerSetting& setting, int defaultValue) {
    return GetPrivateProfileInt(kGroupScheduleSection, setting.key, defaultValue, teamcal::HostSettingsFile().c_str());
}

BOOL WriteIntegerSetting(const IntegerSetting& setting, int value) {
    char text[16];
    if (setting.writtenAs == WrittenAs::Unsigned) {
        // A negative value wraps here: -1 is written as 4294967295. Both forms fit the 16 bytes.
        std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(value));
    } else {
        std::snprintf(text, sizeof text, "%d", value);
    }
    return WriteTextSetting(setting.key, text);
}
