// The mail a dropped host record becomes: its subject (the record's description), its text and
// the caption of the send dialog, by the kind of record; and the notes of a record, read from the
// host's notes file.
#pragma once

#include <string>

#include "host/host_records.h"

#pragma GCC visibility push(hidden)

namespace crvmail {

struct DroppedItemMail {
    std::string subject;
    std::string text;
    std::string caption;
};

// Quarter hours as a time of day or a duration: 2 gives "0:30", 54 gives "13:30".
std::string FormatQuarterHours(BYTE quarters);

// The texts end with the notes as ReadItemNotes gives them.
DroppedItemMail TaskMail(const TAGTASKSTRUCT& task, const std::string& notes);
DroppedItemMail AppointmentMail(const TAGAPPOINTSTRUCT& appointment, const std::string& notes);
DroppedItemMail MasterTaskMail(const TAGMASTERTASKSTRUCT& masterTask, const std::string& notes);

// The note with the id in the host's notes file as plain text followed by "\r\n"; empty without
// a note (id below 1) or when it cannot be read.
std::string ReadItemNotes(LONG noteId);

}  // namespace crvmail

#pragma GCC visibility pop
