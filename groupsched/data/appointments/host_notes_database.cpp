/*
 * Keeps the one host database handle that the note copies and the booking serial numbers share.
 */
#include "groupsched/data/appointments/workgroup_appointments.h"
#include "win/layer.h"

namespace {

WORD g_hostNotesDatabase = 0;

const layer::ResetPart reset{[] { g_hostNotesDatabase = 0; }};

}  // namespace

WORD HostNotesDatabase() { return g_hostNotesDatabase; }
void SetHostNotesDatabase(WORD db) { g_hostNotesDatabase = db; }
