// Meeting sessions of this process: our own nonzero handles, each over one Simple MAPI session.
#pragma once

#include "host/splus.h"
#include "mapi_sessions.h"

namespace splus {

SPLUSSESSION OpenMeetingSession(LHANDLE mapiSession);
// The Simple MAPI session under the meeting session; null when either is not open.
mapi::Session* FindMeetingSession(SPLUSSESSION handle);
bool CloseMeetingSession(SPLUSSESSION handle);

}  // namespace splus
