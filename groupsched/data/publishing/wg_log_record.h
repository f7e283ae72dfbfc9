// WGLOGRECORD, a record of the offline appointment log "wglog fil": a change that could not go to
// the site while the user was not logged in to it, kept until it can.
#pragma once

#include <cstddef>

#include "groupsched/data/records/wg_appointment.h"
#include "win/windows.h"

constexpr SHORT kLogActionAdd = 1;
constexpr SHORT kLogActionDelete = 3;
constexpr int kLogKeyLength = 42;
constexpr WORD kLogRecordLength = 157;

#pragma pack(push, 1)

struct WGLOGRECORD {
    WGAPPOINTMENT appointment;  // all zero when none was given
    SHORT action;               // kLogActionAdd or kLogActionDelete
    char workgroup[32];         // WORKGROUPNAME# of the workgroup index
    LONG time;                  // seconds since the epoch when logged

    WGLOGRECORD();
    WGLOGRECORD(const WGAPPOINTMENT* appointment, int workgroupIndex, SHORT action, LONG time);

    // "%32s%10lu" of workgroup and time into a buffer of 43 bytes.
    void GETKEY(char* buffer) const;
};

#pragma pack(pop)

static_assert(sizeof(WGLOGRECORD) == kLogRecordLength);
static_assert(offsetof(WGLOGRECORD, action) == 119 && offsetof(WGLOGRECORD, workgroup) == 121 &&
              offsetof(WGLOGRECORD, time) == 153);

// "%32s%10lu" of the workgroup name, cut to 32 characters, and the time.
void LogKey(const char* workgroup, LONG time, char* buffer);
