/*
 * Checks typed and saved log-in passwords against a member record. What is saved after a
 * successful log-in is what the next start compares, so both sides must use the log-in level
 * verifier.
 */
#include "groupsched/data/connection/saved_login.h"

#include <string>

#include "groupsched/data/members/member_passwords.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "secrets/password_hash.h"

namespace teamcal {

bool LoginPasswordMatches(const WGMEMBER& member, const char* typed) {
    if (member.IsResource() || typed == nullptr) return false;
    if (!MemberHasPassword(&member, kLoginLevel)) return typed[0] == '\0';
    return VerifyMemberPassword(&member, kLoginLevel, typed);
}

void SaveLoginPasswordFor(const WGMEMBER& member, const char* typed, bool save) {
    if (!save) {
        SaveLoginPasswordHash("");
        return;
    }
    // An empty verifier means there is none to copy, so the typed text goes to SaveLoginPassword
    // instead.
    std::string verifier = MemberPasswordVerifier(&member, kLoginLevel);
    if (verifier.empty()) {
        SaveLoginPassword(0, typed);
    } else {
        SaveLoginPasswordHash(verifier.c_str());
    }
}

bool SavedLoginMatches(const WGMEMBER& member) {
    if (member.IsResource()) return false;
    std::string saved = SavedLoginPasswordHash();
    std::string verifier = MemberPasswordVerifier(&member, kLoginLevel);
    // Both must be non-empty, or two missing values could count as a match.
    return !saved.empty() && !verifier.empty() && secrets::SameStoredHash(saved, verifier);
}

}  // namespace teamcal
