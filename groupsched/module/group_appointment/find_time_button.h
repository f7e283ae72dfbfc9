// The Find Time button of the group appointment dialogs.
#pragma once

#include "afx/afxwin.h"
#include "afx/collections.h"

// Runs Find Time on the dialog's day and length for its invitees (SInvitee*), handed over from
// the last to the first, remote users left out when membersOnly; on OK the dialog takes the
// start time found, when one was chosen, the length and the day.
void RunFindTime(CDialog& dialog, const CPtrArray& invitees, BOOL membersOnly);
