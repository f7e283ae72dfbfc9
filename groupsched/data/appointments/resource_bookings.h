// The bookings of the resources the user owns: each in his booking list under a serial number
// from the host, and in the site's appointment file under the resource's name, so that every
// user sees the resource taken.
#pragma once

#include "groupsched/data/records/wg_resource_appt.h"
#include "win/windows.h"

// 1 when a booking of the appointment's member (the resource) on its day overlaps the time
// [start slot, start slot + length): requested entries and the appointment's own booking (the
// entry with its serial number) do not count, and every length counts as at least one slot.
SHORT IsResourceBooked(const WGAPPOINTMENT* appointment);
// Books it: a new serial number into its host id, the list record, and the site entry for each
// owned resource of its name. The record number in the list; 0 when the resource is taken at
// that time or the list does not take it.
LONG AddResourceAppointment(WGRESOURCEAPPT* booking);
// Moves the booking of the same serial number and request number to the booking's time (the old
// site entry replaced by the new one), or books it anew when the list does not hold its serial.
// The record number; 0 when the resource is taken at the new time, the list does not open, or the
// booking of that serial belongs to another request.
LONG UpdateResourceAppointment(WGRESOURCEAPPT* booking);
// Deletes the list's booking of that serial number and request number, and the site entry with
// that serial and request number (never another request's entry in the slot). 1 when the list
// held the booking.
SHORT DeleteResourceAppointment(WGRESOURCEAPPT* booking);
