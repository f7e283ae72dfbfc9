// Withdrawing the user's old sent requests when the module opens.
#pragma once

#include "win/windows.h"

// Walks the outbox list in key order (by day): entries whose record cannot be read are dropped
// from its key file, and each request whose day lies `days` or more before the host's today is
// withdrawn without telling the invitees. A days of 0 withdraws every entry. A withdrawal that
// fails leaves its entry and the walk goes on; an outbox list that does not open is left alone.
void PurgeOldOutboxEntries(int days);
