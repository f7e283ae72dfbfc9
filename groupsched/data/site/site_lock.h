// The site lock: a nesting lock on byte 6 of lock.fil, taken around every operation that touches
// several site files. One nesting count and one lock.fil handle serve the whole library: inner
// calls only count, the outermost takes the byte, the last end releases it.
#pragma once

#include <string>

#include "win/windows.h"

extern "C" {

// 1 when the site lock is held afterwards, else 0. wait selects the waiting lock (11 attempts one
// second apart) over one attempt; showMessage allows the Retry/Cancel box naming the operation
// ("This" when operation is null); sitePath, when given, replaces SITEPATH.
BOOL BEGINSITELOCK(BOOL wait, BOOL showMessage, const char* operation, const char* sitePath);
// Releases one level; at the last one unlocks byte 6 and closes lock.fil. Nothing when not held.
void ENDSITELOCK();

}  // extern "C"

namespace teamcal {
// The nesting count: 0 while the site lock is not held.
int SiteLockDepth();
// "The <operation> operation could not be completed because the workgroup files are currently
// in use." ("This operation" when operation is null).
std::string SiteBusyText(const char* operation);
}  // namespace teamcal
