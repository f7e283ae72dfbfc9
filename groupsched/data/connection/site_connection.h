// Choosing a site directory, making a new site and locating an existing one. The path buffers
// belong to the caller and hold 260 bytes; a chosen directory always ends in a separator and
// fits in them (the chooser refuses a directory whose path is too long).
#pragma once

#include "afx/afxwin.h"
#include "win/windows.h"

// The size of a caller's path buffer.
constexpr int kSitePathBufferSize = 260;

// TEAMCAL.DLL exports these by name and ordinal; CREWDESK links them in.
#define TEAMCAL_CONNECTION_EXPORT __attribute__((visibility("default")))

extern "C" {

// The directory chooser with the title, starting in path ("" or null: the current directory);
// mode 1 accepts only a site. On OK the chosen directory goes into path when it is not null.
// The dialog's result: IDOK (1), IDCANCEL, or -1 when its template is missing.
TEAMCAL_CONNECTION_EXPORT int GETPATH(LPCSTR title, LPSTR path, BOOL mode, HWND parent);
// Does nothing; 0.
TEAMCAL_CONNECTION_EXPORT BOOL CONNECTTOWORKGROUP();
// Chooses a directory that holds no site and makes a site there with the administrator password
// asked for; the directory into path (may be null). 1 when a site was made, else 0.
TEAMCAL_CONNECTION_EXPORT BOOL CREATENEWWORKGROUP(HWND parent, LPSTR path);
// Does nothing; 0.
TEAMCAL_CONNECTION_EXPORT BOOL ENUMWORKGROUPS();
// Chooses a site and logs the user in to it. Only after a successful log-in does SITEPATH name
// it; then, while the module window exists, the schedule view drops its workgroups, the local
// outbox and booking lists go when the site is another one than before, the outbox reloads, the
// log-in at the site runs again, the schedule is published and UM_NETWORKUPDATE is posted to the
// module window. 0 when the chosen directory holds no site, else 1 (also after Cancel).
TEAMCAL_CONNECTION_EXPORT BOOL LOCATEWORKGROUPFILES(CWnd* parent);

}  // extern "C"
