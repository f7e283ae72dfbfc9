// WGSERIAL.FIL in the site: the next request number, a 32-bit little-endian signed integer.
// Numbers run 1, 2, ... 2147483646 and start again at 1; they are drawn one at a time across the
// site under the file's own lock on its first 4 bytes, even without the site lock.
#pragma once

#include "win/windows.h"

// The next request number of the site (SITEPATH), or -1: no site, the file cannot be opened or
// made, its lock is not had, or it does not hold a number (short or damaged; left as it is).
LONG NextRequestSerial();
