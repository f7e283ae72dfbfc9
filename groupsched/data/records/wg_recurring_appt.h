// WGRECURRINGAPPT, a member's recurring appointment as the site keeps it (the record of
// wgrecur.fil): the host's TAGRECURAPPOINTSTRUCT whole, under the member's name, expanded into an
// ordinary WGAPPOINTMENT for each day its pattern falls on.
#pragma once

#include <cstddef>
#include <string>

#include "groupsched/data/records/wg_appointment.h"
#include "host/host_records.h"
#include "win/windows.h"

constexpr int kRecurringKeyLength = 42;
constexpr SHORT kRecurringEntryKind = 1;         // an expanded entry of a public pattern
constexpr SHORT kPrivateRecurringEntryKind = 5;  // and of a private one (the private bit set)

#pragma pack(push, 1)

struct WGRECURRINGAPPT {
    TAGRECURAPPOINTSTRUCT host;  // its note id is one of wgmemo.fil, kNoSiteNote for none
    char member[32];
    BYTE reserved[16];

    WGRECURRINGAPPT();
    WGRECURRINGAPPT(const TAGRECURAPPOINTSTRUCT& host, const char* member);

    // The entry of the pattern on the day: member, description, slot, length, note, the carried
    // byte and the recurring id from the record; kind 1, or 5 when private; request number 0.
    void TOWGAPPOINTMENT(WGAPPOINTMENT* out, LONG date) const;
    // "%-32s%10lu" of member and host recurring id into a buffer of 43 bytes.
    void GETKEY(char* buffer) const;

    std::string Member() const;
};

#pragma pack(pop)

static_assert(sizeof(WGRECURRINGAPPT) == 120);
static_assert(offsetof(WGRECURRINGAPPT, host) == 0 && offsetof(WGRECURRINGAPPT, member) == 72 &&
              offsetof(WGRECURRINGAPPT, reserved) == 104);

// The start time the entries of a pattern show for its slot: hours + minutes / 100, midnight's
// hour written as 12, in single precision.
float RecurringStartTime(SHORT slot);
