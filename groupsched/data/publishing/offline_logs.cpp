/*
 * Keeps appointment changes in a local log and later applies them to the site, one workgroup at a
 * time. Logging files each change under a key made of workgroup and time, and the replay follows
 * that key order, removing each entry once it has been applied.
 */
#include "groupsched/data/publishing/offline_logs.h"

#include <cstdio>
#include <memory>
#include <string>

#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/filelayer/host_indexed_file.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "host/access.h"
#include "win/layer.h"

namespace {

bool Apply(int workgroupIndex, WGLOGRECORD& record) {
    // A failed save stops the replay, which leaves this entry and the later ones in the log for
    // another attempt.
    if (record.action == kLogActionAdd) return SaveWorkgroupAppointment(workgroupIndex, &record.appointment) != FALSE;
    if (record.action == kLogActionDelete) {
        DeleteWorkgroupAppointment(workgroupIndex, &record.appointment);
        return true;  // an entry already gone at the site is what the delete wanted
    }
    return true;  // an action this log does not know is dropped
}

}  // namespace

CIndexedDataFile* OpenAppointmentLog() { return OpenHostIndexedFile("wglog k1", kLogKeyLength, "wglog fil", kLogRecordLength); }

CIndexedDataFile* OpenRequestLog() { return OpenHostIndexedFile("WGREQLOG K1", kLogKeyLength, "WGREQLOG FIL", kRequestLogRecordLength); }

LONG LogAppointmentOffline(const WGAPPOINTMENT* appointment, int workgroupIndex, SHORT action) {
    // The time is cut from milliseconds to whole seconds.
    WGLOGRECORD record(appointment, workgroupIndex, action, static_cast<LONG>(layer::NowMs() / 1000));
    std::unique_ptr<CIndexedDataFile> log(OpenAppointmentLog());
    if (!log) return 0;
    char key[kLogKeyLength + 1];
    record.GETKEY(key);
    LONG recordNumber = 0;
    return log->AddRecord(&recordNumber, &record, key) == ACCESS_OK ? recordNumber : 0;
}

int ReplayAppointmentLog(int workgroupIndex) {
    std::unique_ptr<CIndexedDataFile> log(OpenAppointmentLog());
    if (!log) return -1;
    char name[sizeof WGLOGRECORD::workgroup] = {};
    GetWorkgroupSetting(workgroupIndex, nullptr, 0, name, sizeof name);
    // The workgroup's keys share their first 32 characters and sort by time after them.
    char prefix[kLogKeyLength + 1];
    LogKey(name, 0, prefix);
    const std::string workgroupPart(prefix, 32);
    int applied = 0;
    char key[kLogKeyLength + 1];
    // The bare workgroup part sorts before the same part followed by a time, so the search starts
    // at the workgroup's earliest entry.
    std::snprintf(key, sizeof key, "%s", workgroupPart.c_str());
    LONG recordNumber = 0;
    for (int result = access_find_key_at_or_after(log->KeyHandle(), &recordNumber, key); result == ACCESS_OK;
         result = access_next_key(log->KeyHandle(), &recordNumber, key)) {
        if (workgroupPart.compare(0, 32, key, 32) != 0) break;
        WGLOGRECORD record;
        if (access_read_record(log->DataHandle(), recordNumber, &record) != ACCESS_OK) break;
        if (!Apply(workgroupIndex, record)) break;
        // Deleted only after it was applied, so an interruption in between repeats an entry rather
        // than losing it.
        if (log->DeleteRecord(&recordNumber, key) != ACCESS_OK) break;
        ++applied;
    }
    // If the second of three saves fails, this is 1 and two entries remain. A log that does not
    // open gives -1 instead, so 0 means nothing was applied.
    return applied;
}
