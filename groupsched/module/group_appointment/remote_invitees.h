// The Remote Users button of the group appointment dialogs.
#pragma once

#include "afx/afxwin.h"
#include "afx/collections.h"
#include "afx/controls.h"

// Runs the Remote User dialog; whatever remote entries it lists when it closes, by either button,
// are appended to the invited list as the name and " <<Remote>>", and their SInvitee entries move
// into invitees at the same lines.
void AppendRemoteInvitees(CWnd* parent, CListBox& invited, CPtrArray& invitees);
