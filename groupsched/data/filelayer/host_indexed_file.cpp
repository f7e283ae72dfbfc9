/*
 * Opens a pair of indexed files in the host notes database and hands it over only when both
 * handles are open.
 */
#include "groupsched/data/filelayer/host_indexed_file.h"

#include "groupsched/data/appointments/workgroup_appointments.h"

CIndexedDataFile* OpenHostIndexedFile(const char* keyName, WORD keyLength, const char* dataName, WORD recordLength) {
    if (HostNotesDatabase() == 0) return nullptr;
    auto* file = new CIndexedDataFile(keyName, keyLength, 1, dataName, recordLength, HostNotesDatabase());
    if (file->HandlesOpen()) return file;
    // Deleting also closes whichever of the two did open.
    delete file;
    return nullptr;
}
