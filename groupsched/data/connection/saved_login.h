// The log-in password: checking what the user typed against his member record, and the saved
// form that lets the next log-in go without asking.
//
// With Save Password the settings keep as PASSWORD the member record's own log-in verifier (the
// salted PBKDF2 form of secrets/password_hash.h, with the record's salt and iteration count), so
// it equals the record's verifier exactly until the password is changed. Every site user can read
// the member file, so this guards against a changed password, not against forged settings.
#pragma once

#include "groupsched/data/records/wg_member.h"

namespace teamcal {

// True when the typed text is the user's log-in password (case ignored); a user without one logs
// in with an empty text. A resource never logs in.
bool LoginPasswordMatches(const WGMEMBER& member, const char* typed);
// Writes PASSWORD after a successful log-in: the member's verifier (a salted hash of the typed
// text for a legacy record) when save is set, else "".
void SaveLoginPasswordFor(const WGMEMBER& member, const char* typed, bool save);
// True when PASSWORD is the member's log-in verifier (compared in constant time); an empty
// PASSWORD, a legacy record or a changed password give false.
bool SavedLoginMatches(const WGMEMBER& member);

}  // namespace teamcal
