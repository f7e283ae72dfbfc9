// Logging the user in to the site: the Login To Workgroups dialog checked against the site's
// member records, and the log-in that the module window runs when it is made.
#pragma once

#include <string>

#include "afx/afxwin.h"
#include "groupsched/data/records/wg_member.h"
#include "win/windows.h"

extern "C" {

// Asks for the name and log-in password until they are a member's of the site or the user
// cancels; the member's record into member (may be null). On success LOGINNAME is written and
// PASSWORD saved or emptied (see saved_login.h). 1 when the user logged in, else 0.
BOOL PromptForLogin(const char* sitePath, WGMEMBER* member, CWnd* parent);
// The log-in at the module window's creation: offline (0) without SITEPATH or a site at it;
// logged in (1) when the saved password still matches the member record under LOGINNAME or the
// user logs in through the dialog, which opens with that name fixed. Once logged in, the user's
// workgroups of the membership file become the configured ones. The registered connection view
// lists every configured workgroup with the result as its online state. The logged-in flag.
BOOL LoginToWorkgroups(CWnd* moduleWindow);
// Members captured for offline work: none in this system, 0.
BOOL CaptureWorkgroupMembers();

}  // extern "C"

namespace teamcal {

// PromptForLogin, the dialog opening with the name given, read-only and the focus on the
// password, when the name is not empty.
BOOL PromptForLoginAs(const char* sitePath, WGMEMBER* member, CWnd* parent, const std::string& knownName);
// LoginToWorkgroups after the password was checked already (a log-in through the dialog):
// no saved password is needed.
BOOL LoginToCheckedWorkgroups(CWnd* moduleWindow);

}  // namespace teamcal
