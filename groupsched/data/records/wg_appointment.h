// WGAPPOINTMENT, one entry of a member's published schedule (the record of wgappt.fil), with its
// conversion from and to the host's TAGAPPOINTSTRUCT and its key in wgappt.k1.
#pragma once

#include <cstddef>
#include <string>

#include "host/host_records.h"
#include "win/windows.h"

constexpr SHORT kGroupAppointmentKind = 2;  // an entry made by a request
constexpr SHORT kPrivateAppointmentBit = 4;
constexpr LONG kNoSiteNote = -1;
constexpr LONG kNoRequestNumber = -1;
constexpr LONG kLastSiteDay = 999999;       // the widest day the keys hold
constexpr int kAppointmentKeyLength = 40;

#pragma pack(push, 1)

struct WGAPPOINTMENT {
    LONG state;
    char member[32];
    char description[32];
    LONG date;            // day number
    SHORT startSlot;      // 0-95
    SHORT carried74;      // the host record's byte 40
    LONG noteId;          // in wgmemo.fil, kNoSiteNote for none
    float startTime;      // hours + minutes / 100
    SHORT length;         // in slots
    SHORT kind;           // the host's kind byte
    BYTE carried88;       // the host record's byte 51
    LONG recurringId;
    LONG hostId;
    LONG requestNumber;   // kNoRequestNumber for none
    SHORT requested;      // 1 while the request is not yet confirmed
    BYTE reserved[16];

    WGAPPOINTMENT();
    explicit WGAPPOINTMENT(const WGAPPOINTMENT* other);
    WGAPPOINTMENT(const TAGAPPOINTSTRUCT& host, const char* member);

    void COPY(const TAGAPPOINTSTRUCT& host, const char* member);
    void GETAPPOINT(TAGAPPOINTSTRUCT* host) const;
    // "%-32s%6lu%2u" of member, date and slot into a buffer of 41 bytes.
    void GETKEY(char* buffer) const;

    std::string Member() const;
    bool IsGroupAppointment() const { return kind == kGroupAppointmentKind; }
};

#pragma pack(pop)

static_assert(sizeof(WGAPPOINTMENT) == 119);
static_assert(offsetof(WGAPPOINTMENT, member) == 4 && offsetof(WGAPPOINTMENT, description) == 36 &&
              offsetof(WGAPPOINTMENT, date) == 68 && offsetof(WGAPPOINTMENT, startSlot) == 72 &&
              offsetof(WGAPPOINTMENT, carried74) == 74 && offsetof(WGAPPOINTMENT, noteId) == 76 &&
              offsetof(WGAPPOINTMENT, startTime) == 80 && offsetof(WGAPPOINTMENT, length) == 84 &&
              offsetof(WGAPPOINTMENT, kind) == 86 && offsetof(WGAPPOINTMENT, carried88) == 88 &&
              offsetof(WGAPPOINTMENT, recurringId) == 89 && offsetof(WGAPPOINTMENT, hostId) == 93 &&
              offsetof(WGAPPOINTMENT, requestNumber) == 97 && offsetof(WGAPPOINTMENT, requested) == 101 &&
              offsetof(WGAPPOINTMENT, reserved) == 103);

// "%-32s%6lu" of member and date: the start of that member's keys for the day.
std::string AppointmentDayPrefix(const std::string& member, LONG date);
// True for the days the keys can hold.
inline bool IsSiteDay(LONG day) { return day >= 0 && day <= kLastSiteDay; }
