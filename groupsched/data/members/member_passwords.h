// The passwords of a member record, kept as salted one-way verifiers: every site user can read
// wgmember.fil, so the record holds no password itself.
//
// Level n (view-only 0, read-only 1, full access 2, log-in 3; a resource has no log-in) keeps the
// 16-byte salt in its password field and the 32-byte PBKDF2-HMAC-SHA256 hash of the upper-cased
// password in the reserved tail: at 410 + 32n for a user, 426 + 32n for a resource. Bytes 538-553
// of both hold the mark "WGPBKDF2", the iteration count and the levels that have a password (one
// bit each). A record without the mark is a legacy one with plain passwords, which still verify
// (case ignored) and are turned into verifiers when the record is saved.
#pragma once

#include <string>

#include "groupsched/data/records/wg_member.h"
#include "groupsched/data/settings/integer_setting.h"
#include "win/windows.h"

enum MemberPasswordLevel : int { kViewOnlyLevel = 0, kReadOnlyLevel = 1, kFullAccessLevel = 2, kLoginLevel = 3 };

// [GROUP SCHEDULE] MEMBERHASHITERATIONS: the PBKDF2 iterations of new verifiers.
inline constexpr IntegerSetting kMemberHashIterations{"MEMBERHASHITERATIONS", 100000, WrittenAs::Signed};

// True when the record carries verifiers (not plain passwords).
bool HasPasswordVerifiers(const WGMEMBER& member);
// 1 when the member has a password at the level.
BOOL MemberHasPassword(const WGMEMBER* member, int level);
// 1 when the typed password is the member's at the level (case ignored); 0 for a level without
// one.
BOOL VerifyMemberPassword(const WGMEMBER* member, int level, const char* typed);
// The member's verifier at the level in the stored hash form "$pbkdf2$ITER$SALT$HASH" (see
// secrets/password_hash.h): what HashPassword makes of the password with this salt and count.
// "" for a level without a password and for a legacy record.
std::string MemberPasswordVerifier(const WGMEMBER* member, int level);
// Turns a record's plain passwords into verifiers (a record that has them already is left as it
// is); 0 when no random salt could be had, and the record is then unchanged.
BOOL ProtectMemberPasswords(WGMEMBER* member);
// Gives the member (its passwords protected first) a new password at the level, "" for none: the
// way to change one password of a record that has verifiers, whose fields never hold plain text.
// 0 for a null argument, a level the member has not, or when no random salt could be had; the
// record is then unchanged.
BOOL SetMemberPassword(WGMEMBER* member, int level, const char* password);
// Gives the resource the owner's three access-level verifiers (the owner's record protected).
void CopyAccessVerifiers(const WGMEMBER& owner, WGMEMBER* resource);
