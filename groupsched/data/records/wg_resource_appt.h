// WGRESOURCEAPPT, one booking of a resource in its owner's local booking list (the record of
// "WGRESAPT FIL"), with its key in "WGRESAPT K1".
#pragma once

#include <cstddef>
#include <string>

#include "groupsched/data/records/wg_appointment.h"
#include "win/windows.h"

constexpr WORD kResourceApptRecordLength = 167;
constexpr WORD kResourceApptKeyLength = 42;

#pragma pack(push, 1)

struct WGRESOURCEAPPT {
    WGAPPOINTMENT appointment;  // member = the resource, host id = the booking's serial number
    char resourceName[32];
    BYTE reserved[16];

    WGRESOURCEAPPT();
    // A copy of the appointment booked for the resource.
    WGRESOURCEAPPT(const char* resourceName, const WGAPPOINTMENT& appointment);

    // "%32s%10lu" of the resource name and the serial number into a buffer of 43 bytes.
    void GETKEY(char* buffer) const;
    std::string ResourceName() const;
};

#pragma pack(pop)

static_assert(sizeof(WGRESOURCEAPPT) == kResourceApptRecordLength);
static_assert(offsetof(WGRESOURCEAPPT, resourceName) == 119 && offsetof(WGRESOURCEAPPT, reserved) == 151);
