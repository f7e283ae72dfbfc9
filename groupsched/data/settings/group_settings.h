// The user's choices kept in [GROUP SCHEDULE] of the host's settings file.
#pragma once

#include "win/windows.h"

// NOTIFYOFCHANGES: on when its first character is '1' (default "1").
BOOL GetNotifyOfChanges();
// NOTIFYOFREQUEST, default 1, written "1" or "0".
BOOL GetNotifyOfRequest();
BOOL SetNotifyOfRequest(BOOL notify);
// NETWORKINTERVAL: minutes between polls, default 10, 0 = no polling.
int GetNetworkInterval();
BOOL SetNetworkInterval(int minutes);
// MakerAttendApptDefault, default 1, written 0 or 1.
BOOL GetMakerAttendDefault();
BOOL SetMakerAttendDefault(BOOL attends);
// PURGEOUTBOX (default 1, written 0 or 1) into *purge, and PURGEDAYS (default 5; below 5 reads
// as 5), which is also the result.
int GetOutboxPurge(BOOL* purge, int* days);
BOOL SetOutboxPurge(BOOL purge, int days);

// [Corvan] USERNAME, the host's own user name (default "***", up to 254 characters); buffer
// holds at least 255 bytes. The length.
int GetHostUserName(char* buffer);
