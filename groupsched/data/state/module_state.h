// TEAMCAL's module-wide state that the data library reads: the module window (the owner of its
// boxes; null while there is none), the path of the host's settings file, the module's local
// directory and whether the user is logged in to the site. The module code fills it at OPENMODULE
// and when the window is made or destroyed; CREWDESK, which has no module window, sets only what
// it uses.
#pragma once

#include <string>

#include "win/windows.h"

namespace teamcal {

HWND ModuleWindow();
bool HasModuleWindow();
void SetModuleWindow(HWND window);

// The logged-in flag: 1 from loading, and again after a successful log-in to the site; while it
// is 0 the module works offline and logs its site changes for later.
bool IsLoggedIn();
void SetLoggedIn(bool loggedIn);

// The host's settings file, read and written with the profile functions; "" until set.
const std::string& HostSettingsFile();
void SetHostSettingsFile(const std::string& path);

// The module's local directory, as the host names it; "" until set.
const std::string& LocalDirectory();
void SetLocalDirectory(const std::string& directory);

}  // namespace teamcal
