// The host databases open in this process: one user's files in one directory, reached through
// the engine under the database's handle as data set.
#pragma once

#include "win/types.h"

namespace kvapi {

// Logical names and record layouts of the database's own files.
constexpr const char* kAppointmentFile = "appoint fil";
constexpr const char* kAppointmentKeyFile = "appoint k1";
constexpr WORD kAppointmentKeyLength = 20;
constexpr WORD kAppointmentKeyFlag = 1;
constexpr const char* kRecurringFile = "rappoint fil";
constexpr const char* kNotesFile = "memo fil";
constexpr const char* kSerialFile = "serials fil";

struct HostDatabase {
    WORD appointments = 0;     // engine data file of TAGAPPOINTSTRUCT
    WORD appointmentKeys = 0;  // engine key file over it
    WORD recurring = 0;        // engine data file of TAGRECURAPPOINTSTRUCT
    WORD serials = 0;          // engine data file of serial counters
    DWORD notes = 0;           // memo file handle
    bool refuseOverlaps = true;
};

// Null for 0 or a closed handle.
HostDatabase* FindDatabase(WORD db);

}  // namespace kvapi
