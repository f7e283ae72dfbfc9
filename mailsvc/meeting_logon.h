// The counted meeting log-on shared by every caller of the library.
#pragma once

#pragma GCC visibility push(hidden)

// Before a meeting export uses the session: while log-ons are counted, a Simple MAPI session that
// changed under the meeting session (a forced download, a new log-in) gets a meeting session of
// its own.
void KeepMeetingSessionCurrent();

#pragma GCC visibility pop
