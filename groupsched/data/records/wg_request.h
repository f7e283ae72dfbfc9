// WGREQUEST, one invitee's record of an appointment request (the record of wgreques.fil and of
// the user's outbox list), the inbox entry built from it, and WGREQLOGRECORD, a request stored
// while the user was not logged in to the site.
#pragma once

#include <cstddef>

#include "groupsched/data/records/wg_appointment.h"
#include "win/windows.h"

// The maker's access to the invitee's schedule.
constexpr SHORT kAccessViewOnly = 0;
constexpr SHORT kAccessReadOnly = 1;
constexpr SHORT kAccessFull = 2;

constexpr SHORT kActionNew = 0;
constexpr SHORT kActionDelete = 1;
constexpr SHORT kActionChange = 2;

constexpr SHORT kStatusNew = 0;
constexpr SHORT kStatusSeen = 1;  // opened in the inbox, or in conflict
constexpr SHORT kStatusConfirmed = 2;
constexpr SHORT kStatusRejected = 3;

constexpr SHORT kAttendanceMandatory = 0;
constexpr LONG kNoInviteeList = -1;
constexpr WORD kRequestRecordLength = 435;
constexpr std::size_t kRequestTagSize = 16;

#pragma pack(push, 1)

struct WGREQUEST {
    WGAPPOINTMENT appointment;  // the invitee is appointment.member
    char maker[32];
    char makerAddress[256];
    SHORT accessLevel;
    SHORT attendance;             // kAttendanceMandatory, or optional
    SHORT action;
    SHORT status;
    LONG inviteeListId;           // kNoInviteeList for none
    BYTE tag[kRequestTagSize];    // the maker's proof of his access level, zero without one

    WGREQUEST();
    explicit WGREQUEST(const WGREQUEST* other);
    // A null maker or address gives an empty field; at most 31 and 255 characters are kept.
    WGREQUEST(const WGAPPOINTMENT* appointment, const char* maker, const char* address, SHORT accessLevel,
              SHORT attendance, SHORT action, SHORT status, LONG inviteeListId);
    ~WGREQUEST() = default;

    bool IsMaker(const char* name) const;
};

// An entry of the inbox pane: a request, its workgroup and its record in the site request file.
struct WGINBOXITEM {
    WGREQUEST request;
    SHORT workgroupIndex;
    LONG recordNumber;

    WGINBOXITEM(const WGREQUEST* request, SHORT workgroupIndex, LONG recordNumber);
};

// A request logged while offline: its memo ids name notes of the host's "memo fil" (0 = none).
struct WGREQLOGRECORD {
    WGREQUEST request;
    char workgroup[32];
    SHORT raiseFlag;
    LONG time;  // seconds since the epoch when logged
    BYTE reserved[16];

    WGREQLOGRECORD();
    WGREQLOGRECORD(const WGREQUEST* request, const char* workgroup, SHORT raiseFlag, LONG time);
};

#pragma pack(pop)

static_assert(sizeof(WGREQUEST) == kRequestRecordLength);
static_assert(offsetof(WGREQUEST, maker) == 119 && offsetof(WGREQUEST, makerAddress) == 151 &&
              offsetof(WGREQUEST, accessLevel) == 407 && offsetof(WGREQUEST, attendance) == 409 &&
              offsetof(WGREQUEST, action) == 411 && offsetof(WGREQUEST, status) == 413 &&
              offsetof(WGREQUEST, inviteeListId) == 415 && offsetof(WGREQUEST, tag) == 419);
static_assert(sizeof(WGREQLOGRECORD) == 489);
static_assert(offsetof(WGREQLOGRECORD, workgroup) == 435 && offsetof(WGREQLOGRECORD, raiseFlag) == 467 &&
              offsetof(WGREQLOGRECORD, time) == 469 && offsetof(WGREQLOGRECORD, reserved) == 473);
