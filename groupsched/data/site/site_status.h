// The site status file WGSTATUS.FIL: its presence marks a directory as a site; section
// [WORKGROUP] holds the administrator password (as a salted one-way hash of the upper-cased
// text; an empty value means none) and "PURGE DATE", the host's date text of the last purge.
//
// The path is the site path, a separator when it does not already end in one, and
// "WGSTATUS.FIL". Every function fails quietly (0) for a null or empty site path.
#pragma once

#include "win/windows.h"

extern "C" {

// 1 when WGSTATUS.FIL exists in the directory (a test that opens nothing), else 0.
BOOL WORKGROUPEXISTS(const char* sitePath);
// Writes PASSWORD (making the file when missing): "" stays "" (no password), anything else is
// stored hashed. 1 when written.
BOOL SAVEWORKGROUPPASSWORD(const char* password, const char* sitePath);
// 1 when PASSWORD holds a value. reserved receives ""; password receives "" as well, since the
// stored value is a hash and never handed back: VERIFYWORKGROUPPASSWORD checks a password.
BOOL GETWORKGROUPINFO(const char* sitePath, char* reserved, char* password);
// 1 when the password is the administrator's (case ignored), or when the site has no password.
// A legacy plain value is compared as it stands, case ignored, and on a match rewritten as a hash.
// 0 for a wrong password and for a directory that is not a site.
BOOL VERIFYWORKGROUPPASSWORD(const char* sitePath, const char* password);
// "PURGE DATE" into buffer (default ""); its length, 0 for an empty path.
int GETWORKGROUPPURGEDATE(const char* sitePath, char* buffer, int size);
// 1 when written.
BOOL SAVEWORKGROUPPURGEDATE(const char* sitePath, const char* dateText);

}  // extern "C"
