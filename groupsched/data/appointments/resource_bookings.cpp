/*
 * Keeps each booking in the host's booking list and, for a resource the user owns, in the site's
 * appointment file; the serial number in hostId joins the two. Adding and updating first ask the
 * site file whether the time is free. An update finds the list record by resource and serial
 * number and turns into an add when there is none.
 */
#include "groupsched/data/appointments/resource_bookings.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "groupsched/data/appointments/resource_appt_file.h"
#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/members/owned_resource_iterator.h"
#include "host/access.h"

namespace {

constexpr int kWorkgroup = 0;

struct ListBooking {
    LONG recordNumber = 0;
    WGRESOURCEAPPT stored;
};

// The list's booking of the booking's resource and serial number; none when it has no serial or
// the key is not there.
bool FindListBooking(CIndexedDataFile& list, const WGRESOURCEAPPT& booking, ListBooking* found) {
    if (booking.appointment.hostId == 0) return false;
    char key[kResourceApptKeyLength + 1];
    booking.GETKEY(key);
    return access_find_key(list.KeyHandle(), &found->recordNumber, key) == ACCESS_OK &&
           access_read_record(list.DataHandle(), found->recordNumber, &found->stored) == ACCESS_OK;
}

// Both ranges leave out their end. A booking at slot 36 with length 4 covers 36 to 39, so one that
// starts at 40 does not overlap it (40 < 40 is false), but one at 39 does. A length of 0 is raised
// to 1 and still takes its own slot.
bool Overlaps(int start, int length, int otherStart, int otherLength) {
    return otherStart < start + std::max(length, 1) && start < otherStart + std::max(otherLength, 1);
}

}  // namespace

SHORT IsResourceBooked(const WGAPPOINTMENT* appointment) {
    if (!appointment) return 0;
    std::vector<WGAPPOINTMENT*> entries;
    LoadMemberAppointments(kWorkgroup, appointment->Member().c_str(), appointment->date, entries);
    bool taken = false;
    // The loop runs on after a hit because each loaded entry has to be deleted here.
    for (WGAPPOINTMENT* entry : entries) {
        // Without the test for 0, a new booking would take every entry that has no serial number
        // for its own and miss the clash.
        const bool ownBooking = appointment->hostId != 0 && entry->hostId == appointment->hostId;
        if (!taken && entry->requested == 0 && !ownBooking &&
            Overlaps(appointment->startSlot, appointment->length, entry->startSlot, entry->length)) {
            taken = true;
        }
        delete entry;
    }
    return taken ? 1 : 0;
}

LONG AddResourceAppointment(WGRESOURCEAPPT* booking) {
    if (!booking || IsResourceBooked(&booking->appointment)) return 0;
    LONG recordNumber = 0;
    {
        // The list is closed at the end of this block, before the site's files are opened.
        std::unique_ptr<CIndexedDataFile> list(OpenResourceApptFile());
        if (!list) return 0;
        const LONG serial = NextResourceSerial();
        if (serial == 0) return 0;
        // The serial number is part of the key, so it has to be set before GETKEY.
        booking->appointment.hostId = serial;
        char key[kResourceApptKeyLength + 1];
        booking->GETKEY(key);
        if (list->AddRecord(&recordNumber, booking, key) != ACCESS_OK) return 0;
    }
    if (OwnsResource(booking->ResourceName())) SaveWorkgroupAppointment(kWorkgroup, &booking->appointment);
    return recordNumber;
}

LONG UpdateResourceAppointment(WGRESOURCEAPPT* booking) {
    if (!booking || IsResourceBooked(&booking->appointment)) return 0;
    std::unique_ptr<CIndexedDataFile> list(OpenResourceApptFile());
    if (!list) return 0;
    ListBooking old;
    if (!FindListBooking(*list, *booking, &old)) {
        // AddResourceAppointment opens the list itself, so this one is closed first.
        list.reset();
        return AddResourceAppointment(booking);
    }
    // The serial number was found, but under another request number; that booking is left as it
    // is.
    if (old.stored.appointment.requestNumber != booking->appointment.requestNumber) return 0;
    booking->appointment.requested = 0;
    if (OwnsResource(booking->ResourceName())) {
        // The stored copy is passed because its key holds the old day and time; the caller's
        // booking already carries the new ones and would not lead to the old entry.
        DeleteWorkgroupAppointment(kWorkgroup, &old.stored.appointment);
        SaveWorkgroupAppointment(kWorkgroup, &booking->appointment);
    }
    // The record can be rewritten in place without touching the key file, since the resource name
    // and serial number in its key are the ones it was found by.
    if (access_rewrite_record(list->DataHandle(), old.recordNumber, booking) != ACCESS_OK) return 0;
    return old.recordNumber;
}

SHORT DeleteResourceAppointment(WGRESOURCEAPPT* booking) {
    if (!booking) return 0;
    bool held = false;
    {
        std::unique_ptr<CIndexedDataFile> list(OpenResourceApptFile());
        if (!list) return 0;
        ListBooking found;
        if (FindListBooking(*list, *booking, &found) &&
            found.stored.appointment.requestNumber == booking->appointment.requestNumber) {
            char key[kResourceApptKeyLength + 1];
            booking->GETKEY(key);
            held = list->DeleteRecord(&found.recordNumber, key) == ACCESS_OK;
        }
    }
    // This runs even when the list did not hold the booking. DeleteWorkgroupAppointment compares
    // serial and request number itself, so another booking's entry is not hit.
    if (OwnsResource(booking->ResourceName())) DeleteWorkgroupAppointment(kWorkgroup, &booking->appointment);
    return held ? 1 : 0;
}
