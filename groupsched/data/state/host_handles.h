// The host's handles that OPENMODULE keeps for the whole life of the library: its frame window
// (the target of every message the module sends the host), its MDI client and its database.
#pragma once

#include "win/windows.h"

namespace teamcal {

void SetHostHandles(HWND frame, HWND mdiClient, SHORT database);
HWND HostFrame();
HWND HostMdiClient();

}  // namespace teamcal

// The host's current day number (HM_GETCURRENTDATE to the host frame).
LONG GetHostDate();
// The host database handle kept by OPENMODULE; 0 before.
SHORT GetHostDatabase();
