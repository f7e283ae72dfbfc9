#include "groupsched/data/publishing/wg_log_record.h"

#include <cstdio>
#include <cstring>

#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/settings/workgroup_names.h"

WGLOGRECORD::WGLOGRECORD() : action(0), workgroup{}, time(0) {
    std::memset(static_cast<void*>(&appointment), 0, sizeof appointment);
}

WGLOGRECORD::WGLOGRECORD(const WGAPPOINTMENT* logged, int workgroupIndex, SHORT loggedAction, LONG loggedTime)
    : WGLOGRECORD() {
    if (logged) appointment = *logged;
    action = loggedAction;
    char name[sizeof workgroup] = {};
    GetWorkgroupSetting(workgroupIndex, nullptr, 0, name, sizeof name);
    SetField(workgroup, name);
    time = loggedTime;
}

void WGLOGRECORD::GETKEY(char* buffer) const { LogKey(FieldText(workgroup).c_str(), time, buffer); }

void LogKey(const char* workgroup, LONG time, char* buffer) {
    std::snprintf(buffer, kLogKeyLength + 1, "%32.32s%10lu", workgroup ? workgroup : "",
                  static_cast<unsigned long>(static_cast<DWORD>(time)));
}
