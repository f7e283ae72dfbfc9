// Gives the user's member record (LOGINNAME in workgroup 0) and every resource he owns the three
// access passwords, as verifiers. Called with the site lock held.
#pragma once

#include "win/windows.h"

// The passwords in view-only, read-only, full-access order; "" for none. 1 when the user's record
// was saved; 0 when it is missing or could not be changed, and nothing was then written.
BOOL SaveMemberAccessPasswords(const char* const passwords[3]);
