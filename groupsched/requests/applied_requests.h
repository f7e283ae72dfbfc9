// The user's own record of where each group appointment in his host schedule came from: its host
// id, the request number and the maker of the request that entered it. A change or a deletion of
// an applied appointment is acted on only when it names the same request and maker.
//
// Kept in WGAPPLY.DAT in the module's local directory, mode 0600, one line per appointment:
// "<host id> <request number> <maker>". The file is read as outside input: at most
// kMaxAppliedRecords lines of kMaxAppliedLine bytes (and no more bytes than those make); a line
// that does not read as such an entry is passed over.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "win/windows.h"

inline constexpr std::size_t kMaxAppliedRecords = 20000;
inline constexpr std::size_t kMaxAppliedLine = 64;

struct AppliedRequest {
    LONG requestNumber;
    std::string maker;
};

// The POSIX path of the file ("" without a local directory).
std::string AppliedRequestsPath();
// What entered the appointment with that host id; nullopt when the record holds nothing for it.
std::optional<AppliedRequest> AppliedRequestOf(LONG hostId);
// Records (or replaces) the entry for the host id; false when the file cannot be written.
bool RememberAppliedRequest(LONG hostId, LONG requestNumber, const std::string& maker);
// Drops the entry for the host id, when there is one.
void ForgetAppliedRequest(LONG hostId);
