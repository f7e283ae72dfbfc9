// The session's two users on the site the administrator made with CREWDESK: Ann Lee, who sends,
// and Bob Marsh, who receives, both of the workgroup "Sales".
#pragma once

#include <string>

#include "session_user.h"

inline constexpr const char* kWorkgroup = "Sales";
inline constexpr const char* kAnn = "Ann Lee";
inline constexpr const char* kBob = "Bob Marsh";
// Bob's full-access password (CODE3); Ann knows it, so her requests go into his schedule at once.
inline constexpr const char* kBobFullAccess = "bobfull";
// The resource Bob owns; it has his access passwords.
inline constexpr const char* kProjector = "Projector";

// Makes the corvan homes SESSION/ann and SESSION/bob for the members of the site SESSION/site:
// TORVEX.INI naming TEAMCAL with its [GROUP SCHEDULE] settings, the saved log-in, and Bob's
// full-access password, which he also gives his member record as his Preferences would. Reports
// each step on stdout; false when one fails.
bool MakeSessionHomes(const std::string& sessionDir);
