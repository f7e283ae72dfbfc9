/*
 * Gives the user's choices as typed getters and setters over the text and integer settings.
 * Switches are normalised to 0 or 1 when written, while numbers are written as given and the purge
 * limit is applied only on reading.
 */
#include "groupsched/data/settings/group_settings.h"

#include "groupsched/data/settings/integer_setting.h"
#include "groupsched/data/state/module_state.h"

namespace {

constexpr int kLeastPurgeDays = 5;
constexpr int kHostUserNameSize = 255;

int ZeroOrOne(BOOL value) { return value ? 1 : 0; }

}  // namespace

BOOL GetNotifyOfChanges() {
    char value[8];
    // A missing key counts as on; only the first character is looked at, so "10" is on as well.
    ReadTextSetting("NOTIFYOFCHANGES", "1", value, sizeof value);
    return value[0] == '1';
}

BOOL GetNotifyOfRequest() { return ReadIntegerSetting(kNotifyOfRequest) != 0; }
BOOL SetNotifyOfRequest(BOOL notify) { return WriteIntegerSetting(kNotifyOfRequest, ZeroOrOne(notify)); }

int GetNetworkInterval() { return ReadIntegerSetting(kNetworkInterval); }
BOOL SetNetworkInterval(int minutes) { return WriteIntegerSetting(kNetworkInterval, minutes); }

BOOL GetMakerAttendDefault() { return ReadIntegerSetting(kMakerAttendDefault) != 0; }
BOOL SetMakerAttendDefault(BOOL attends) { return WriteIntegerSetting(kMakerAttendDefault, ZeroOrOne(attends)); }

int GetOutboxPurge(BOOL* purge, int* days) {
    int purgeDays = ReadIntegerSetting(kPurgeDays);
    // A stored 3 is returned as 5. Both out pointers may be null.
    if (purgeDays < kLeastPurgeDays) purgeDays = kLeastPurgeDays;
    if (purge) *purge = ReadIntegerSetting(kPurgeOutbox) != 0;
    if (days) *days = purgeDays;
    return purgeDays;
}

BOOL SetOutboxPurge(BOOL purge, int days) {
    // The days are written only if the switch was.
    return WriteIntegerSetting(kPurgeOutbox, ZeroOrOne(purge)) && WriteIntegerSetting(kPurgeDays, days);
}

int GetHostUserName(char* buffer) {
    if (buffer == nullptr) return 0;
    // This reads the host's own section, and the size passed is fixed, so a smaller buffer would
    // be overrun.
    return GetPrivateProfileString("Corvan", "USERNAME", "***", buffer, kHostUserNameSize,
                                   teamcal::HostSettingsFile().c_str());
}
