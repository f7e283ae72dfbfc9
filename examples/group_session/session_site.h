// The session's site and its two users: Ann Lee, who sends, and Bob Marsh, who receives, both of
// the workgroup "Sales".
#pragma once

#include <string>

#include "session_user.h"

inline constexpr const char* kWorkgroup = "Sales";
inline constexpr const char* kAdministratorPassword = "crewdesk";
inline constexpr const char* kAnn = "Ann Lee";
inline constexpr const char* kBob = "Bob Marsh";
// Bob's full-access password (CODE3); Ann knows it, so her requests go into his schedule at once.
inline constexpr const char* kBobFullAccess = "bobfull";

// Makes SESSION/site as a fresh site with the administrator password, Ann and Bob as members of
// the workgroup with their log-in passwords, and their corvan homes SESSION/ann and SESSION/bob:
// TORVEX.INI naming TEAMCAL with its [GROUP SCHEDULE] settings, the saved log-in, and Bob's
// full-access password. Reports each step on stdout; false when one fails.
bool MakeSessionSite(const std::string& sessionDir);
