/*
 * Opens the booking list among the host's files and draws its serial numbers. The serial type is
 * looked up by name in the database given to SetHostNotesDatabase, which therefore has to be set
 * first, and is then kept.
 */
#include "groupsched/data/appointments/resource_appt_file.h"

#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/filelayer/host_indexed_file.h"
#include "groupsched/data/records/wg_resource_appt.h"
#include "host/kvapi.h"
#include "win/layer.h"

namespace {

constexpr char kResourceSerialTypeName[] = "ResourceSerialType";

LONG g_resourceSerialType = 0;

const layer::ResetPart reset{[] { g_resourceSerialType = 0; }};

}  // namespace

CIndexedDataFile* OpenResourceApptFile() {
    return OpenHostIndexedFile("WGRESAPT K1", kResourceApptKeyLength, "WGRESAPT FIL", kResourceApptRecordLength);
}

void LoadResourceSerialType() { g_resourceSerialType = kvapi_serial_type(HostNotesDatabase(), kResourceSerialTypeName); }

LONG NextResourceSerial() {
    // A type that is still 0 is looked up again at each call, so an early load that found nothing
    // does no lasting harm.
    if (g_resourceSerialType == 0) LoadResourceSerialType();
    return g_resourceSerialType == 0 ? 0 : kvapi_next_serial(HostNotesDatabase(), g_resourceSerialType);
}
