/*
 * Keeps a booking beside its resource's name and builds the local list's key from the two.
 */
#include "groupsched/data/records/wg_resource_appt.h"

#include <cstdio>
#include <cstring>

#include "groupsched/data/records/fixed_text.h"

WGRESOURCEAPPT::WGRESOURCEAPPT() {
    std::memset(resourceName, 0, sizeof resourceName);
    std::memset(reserved, 0, sizeof reserved);
}

WGRESOURCEAPPT::WGRESOURCEAPPT(const char* name, const WGAPPOINTMENT& booked) : WGRESOURCEAPPT() {
    appointment = booked;
    SetField(resourceName, name);
}

void WGRESOURCEAPPT::GETKEY(char* buffer) const {
    // The name is padded on the left, unlike in the recurring key; id 7 ends the key as nine
    // blanks and a 7.
    std::snprintf(buffer, kResourceApptKeyLength + 1, "%32s%10lu", ResourceName().c_str(),
                  static_cast<unsigned long>(static_cast<DWORD>(appointment.hostId)));
}

std::string WGRESOURCEAPPT::ResourceName() const { return FieldText(resourceName); }
