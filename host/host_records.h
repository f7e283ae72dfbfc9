// The host organiser's records as they cross into the modules: fixed layouts, packed, with their
// sizes and field offsets checked at compile time. Dates are day numbers (1 January of year 1 is
// 367), times are quarter-hour slots of the day. Text fields are NUL-terminated.
#pragma once

#include <cstddef>

#include "win/types.h"

#pragma pack(push, 1)

// A day number split into its calendar parts (KVAPI day number to date, date to day number).
struct TAGDATESTRUCT {
    LONG dayNumber;  // the day itself, filled on the way out, not read on the way in
    BYTE month;      // 1-12
    BYTE day;        // 1-31
    SHORT year;
};

// The host's appointment record, as the appointment file "appoint fil" holds it.
struct TAGAPPOINTSTRUCT {
    LONG state;             // 0 a live appointment; a deleted record reads back nonzero
    char description[31];
    LONG date;              // day number
    BYTE startSlot;         // quarter hour of the day it starts in
    BYTE carried40;         // kept as given
    LONG noteId;            // id of its note in the notes file "memo fil", 0 none
    float startTime;        // hour.minutes of the start, as 13.30
    BYTE length;            // in slots
    BYTE kind;              // 2: an appointment the modules never publish
    BYTE carried51;         // kept as given
    LONG recurringId;       // the recurring appointment it stands for, 0 none
    LONG id;                // the host's id of the appointment, never 0 once stored
    BYTE unused[8];
};

// The kinds the host gives its own appointments.
constexpr BYTE HOST_APPOINTMENT_KIND_NORMAL = 1;
constexpr BYTE HOST_APPOINTMENT_KIND_PRIVATE = 2;

// The host's recurring appointment, as "rappoint fil" holds it. The recurrence pattern sits in
// bytes the modules copy without reading.
struct TAGRECURAPPOINTSTRUCT {
    LONG state;             // 0 live
    char description[31];
    LONG firstDay;          // pattern: the first day it may occur on
    LONG lastDay;           // pattern: the last day it may occur on, 0 open-ended
    SHORT startSlot;
    BYTE repeatKind;        // pattern: one of RECUR_ below
    BYTE interval;          // pattern: every n days, weeks or months (0 counts as 1)
    BYTE weekdays;          // pattern, weekly: bit 0 Sunday ... bit 6 Saturday
    BYTE dayOfMonth;        // pattern, monthly: 1-31
    BYTE patternUnused[4];
    BYTE length;            // in slots
    BYTE privateFlag;       // nonzero: private
    LONG noteId;            // its note; in a site copy an id in the site's memo file, -1 none
    BYTE carried59;
    BYTE unused60[4];
    LONG id;                // the host's id of the recurring appointment, never 0 once stored
    BYTE unused68[4];
};

// Recurrence kinds of TAGRECURAPPOINTSTRUCT::repeatKind.
constexpr BYTE RECUR_DAILY = 1;
constexpr BYTE RECUR_WEEKLY = 2;
constexpr BYTE RECUR_MONTHLY_BY_DAY = 3;

// The host's task record, as it is dragged out of the organiser.
struct TAGTASKSTRUCT {
    LONG state;
    LONG date;              // day number
    BYTE unused8;
    char priority[4];
    char description[43];
    LONG noteId;            // 0 none
    BYTE unused60[3];
    BYTE actualTime;        // quarter hours spent
    BYTE unused64[22];
};

// The host's master task record, as it is dragged out of the organiser.
struct TAGMASTERTASKSTRUCT {
    BYTE unused0[6];
    char description[31];
    LONG originalDate;      // day number
    BYTE unused41[4];
    LONG noteId;            // 0 none
    BYTE unused49[12];
};

// The block whose address the host passes with its drag query and drop messages.
struct DRAGHEADER {
    WORD unused0;
    WORD formatId;          // the dragged record's drag format id
    DWORD unused4;
    HGLOBAL record;         // movable block holding the dragged record
};

// What a module is told when the user adds, changes or deletes an appointment in the host
// (notification MM_APPOINTMENTCHANGED).
struct APPTCHANGENOTIFY {
    TAGAPPOINTSTRUCT current;   // the appointment as it is now (zero after a delete)
    TAGAPPOINTSTRUCT previous;  // as it was before (zero after an add)
    SHORT changeKind;           // one of APPOINTMENT_ below
};

#pragma pack(pop)

constexpr UINT MM_APPOINTMENTCHANGED = 1074;
constexpr SHORT APPOINTMENT_ADDED = 1;
constexpr SHORT APPOINTMENT_CHANGED = 2;
constexpr SHORT APPOINTMENT_DELETED = 3;

static_assert(sizeof(TAGDATESTRUCT) == 8);
static_assert(offsetof(TAGDATESTRUCT, month) == 4 && offsetof(TAGDATESTRUCT, day) == 5 &&
              offsetof(TAGDATESTRUCT, year) == 6);

static_assert(sizeof(TAGAPPOINTSTRUCT) == 68);
static_assert(offsetof(TAGAPPOINTSTRUCT, description) == 4 && offsetof(TAGAPPOINTSTRUCT, date) == 35 &&
              offsetof(TAGAPPOINTSTRUCT, startSlot) == 39 && offsetof(TAGAPPOINTSTRUCT, carried40) == 40 &&
              offsetof(TAGAPPOINTSTRUCT, noteId) == 41 && offsetof(TAGAPPOINTSTRUCT, startTime) == 45 &&
              offsetof(TAGAPPOINTSTRUCT, length) == 49 && offsetof(TAGAPPOINTSTRUCT, kind) == 50 &&
              offsetof(TAGAPPOINTSTRUCT, carried51) == 51 && offsetof(TAGAPPOINTSTRUCT, recurringId) == 52 &&
              offsetof(TAGAPPOINTSTRUCT, id) == 56 && offsetof(TAGAPPOINTSTRUCT, unused) == 60);

static_assert(sizeof(TAGRECURAPPOINTSTRUCT) == 72);
static_assert(offsetof(TAGRECURAPPOINTSTRUCT, description) == 4 &&
              offsetof(TAGRECURAPPOINTSTRUCT, firstDay) == 35 && offsetof(TAGRECURAPPOINTSTRUCT, lastDay) == 39 &&
              offsetof(TAGRECURAPPOINTSTRUCT, startSlot) == 43 && offsetof(TAGRECURAPPOINTSTRUCT, repeatKind) == 45 &&
              offsetof(TAGRECURAPPOINTSTRUCT, interval) == 46 && offsetof(TAGRECURAPPOINTSTRUCT, weekdays) == 47 &&
              offsetof(TAGRECURAPPOINTSTRUCT, dayOfMonth) == 48 && offsetof(TAGRECURAPPOINTSTRUCT, length) == 53 &&
              offsetof(TAGRECURAPPOINTSTRUCT, privateFlag) == 54 && offsetof(TAGRECURAPPOINTSTRUCT, noteId) == 55 &&
              offsetof(TAGRECURAPPOINTSTRUCT, carried59) == 59 && offsetof(TAGRECURAPPOINTSTRUCT, id) == 64);

static_assert(sizeof(TAGTASKSTRUCT) == 86);
static_assert(offsetof(TAGTASKSTRUCT, date) == 4 && offsetof(TAGTASKSTRUCT, priority) == 9 &&
              offsetof(TAGTASKSTRUCT, description) == 13 && offsetof(TAGTASKSTRUCT, noteId) == 56 &&
              offsetof(TAGTASKSTRUCT, actualTime) == 63);

static_assert(sizeof(TAGMASTERTASKSTRUCT) == 61);
static_assert(offsetof(TAGMASTERTASKSTRUCT, description) == 6 &&
              offsetof(TAGMASTERTASKSTRUCT, originalDate) == 37 && offsetof(TAGMASTERTASKSTRUCT, noteId) == 45);

static_assert(sizeof(DRAGHEADER) == 10);
static_assert(offsetof(DRAGHEADER, formatId) == 2 && offsetof(DRAGHEADER, record) == 8);

static_assert(sizeof(APPTCHANGENOTIFY) == 138);
static_assert(offsetof(APPTCHANGENOTIFY, previous) == 68 && offsetof(APPTCHANGENOTIFY, changeKind) == 136);
