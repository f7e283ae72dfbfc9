// The new-requests state, which picks the module's icon: set, the host shows the icons that mark
// waiting requests. It starts clear; the inbox clears it when the last unread request was read.
#pragma once

#include "win/windows.h"

// Stores the state; only a change tells the host (HM_MODULEICONCHANGED), which then asks for the
// icon again.
void SetNewRequestIcon(SHORT state);
SHORT HasNewRequests();
