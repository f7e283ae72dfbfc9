// The invitee's host schedule as request processing uses it: the module's host database and the
// group appointments that applied requests entered there.
#pragma once

#include "host/host_records.h"
#include "win/windows.h"

// The host database the module works in.
WORD RequestHostDatabase();
// Reads the live host appointment with the id when it is a group appointment (kind 2), the only
// kind a request ever enters; false for any other appointment and for none.
bool ReadHostGroupAppointment(LONG hostId, TAGAPPOINTSTRUCT* record);
// Deletes a note of the host's notes file.
void DeleteHostNote(LONG noteId);
