// The user's own access passwords CODE1 (view-only), CODE2 (read-only) and CODE3 (full access)
// in [GROUP SCHEDULE], kept in the protected form under the user's key file, and
// NOTIFYOFCHANGES beside them. The keys that prove the user's full access to other members'
// schedules are kept there in the same form, one setting per member.
//
// The key file is named by KEYFILE in [GROUP SCHEDULE]; without it, it is TEAMCAL.KEY in the
// module's local directory. Legacy values (each byte complemented) are still read and are
// replaced at the next save.
#pragma once

#include <string>

#include "win/windows.h"

// Each out buffer of LoadAccessPasswords holds this many bytes.
constexpr int kAccessPasswordSize = 255;

// The POSIX path of the user's key file ("" when neither KEYFILE nor the local directory is set).
std::string AccessKeyFilePath();

// 1 when all were written; an empty password is written "". Nothing is written for a password
// that cannot be protected (no usable key file): the result is then 0.
BOOL SaveAccessPasswords(const char* viewOnly, const char* readOnly, const char* fullAccess, BOOL notifyOfChanges);
// Each password back ("" when missing, empty or not readable with the key); with notify, also
// NOTIFYOFCHANGES, which is the result.
BOOL LoadAccessPasswords(char* viewOnly, char* readOnly, char* fullAccess, BOOL* notify);

// The key text for requests to the member's schedule, "" to drop it; 0 when it cannot be
// protected or written.
BOOL SaveScheduleKey(const std::string& member, const std::string& key);
// The member's key text, "" when none is kept or it does not open with the user's key file.
std::string LoadScheduleKey(const std::string& member);
