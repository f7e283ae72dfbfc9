// The appointments of a host database: records in "appoint fil", each with one entry in
// "appoint k1" under the key "%6lu%2u%10lu" of date, start slot and id.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/host_records.h"

namespace kvapi {

struct StoredAppointment {
    LONG recordNumber = 0;
    TAGAPPOINTSTRUCT record{};
};

// The live appointment with the id.
std::optional<StoredAppointment> FindAppointment(WORD db, LONG id);
// The live appointments of the day, in the order of the day: by start slot, then by id.
std::vector<StoredAppointment> AppointmentsOn(WORD db, LONG day);
// The first live appointment of the day, in that order, whose description is the text.
std::optional<StoredAppointment> FindAppointmentOn(WORD db, LONG day, const std::string& description);
// True when the database refuses overlaps and the record overlaps a live appointment of its day
// other than the one with ignoredId.
bool OverlapRefused(WORD db, const TAGAPPOINTSTRUCT& record, LONG ignoredId);
// Stores the record as a new live appointment under a new id, written into it.
bool InsertAppointment(WORD db, TAGAPPOINTSTRUCT& record);
// Rewrites the stored appointment with the record (its id and state kept from the stored one).
bool ReplaceAppointment(WORD db, const StoredAppointment& stored, TAGAPPOINTSTRUCT& record);
// Deletes the stored appointment and its key.
bool RemoveAppointment(WORD db, const StoredAppointment& stored);

}  // namespace kvapi
