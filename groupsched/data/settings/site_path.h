// [GROUP SCHEDULE] SITEPATH of the host's settings file: the site directory with its trailing
// separator, "" when there is no site.
#pragma once

#include "win/windows.h"

// Room for a site path read from the settings: a path of up to 260 characters and its NUL.
constexpr int kSitePathSize = 261;

// The length read (0 for a null buffer or no site).
int GetSitePath(char* buffer, int size);
BOOL SetSitePath(const char* path);
