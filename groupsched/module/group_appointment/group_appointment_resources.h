// The Create and Edit Group Appointment templates, its message strings and the invitee list's pictures,
// filed under the instance of the module they are built into. The dialog names this when it is
// made, which links them in wherever it is used.
#pragma once

#include "afx/cstring.h"
#include "win/types.h"

HINSTANCE GroupAppointmentResources();
// String id of the table above; empty when there is none.
CString GroupAppointmentString(UINT id);
