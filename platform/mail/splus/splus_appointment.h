// Appointment records both ways: a caller's record into the meeting it describes, and a meeting
// read from a message into a record handed out (one buffer for MAPIFreeBuffer).
#pragma once

#include "host/splus.h"
#include "mail/message.h"

namespace splus {

// The record's meeting: kind, id (null: none), description, start, end and the attendees with
// their recipients' names and addresses. False when a text the meeting needs is missing or the
// meeting is not valid (mail::IsValidMeeting).
bool MeetingFromRecord(const EMLAPPT& record, mail::Meeting& meeting);
// The record of the meeting; the note text is the message's (null when it has none) and the
// caller's note block is 0.
EMLAPPT* HandOutAppointment(const mail::Meeting& meeting, const std::optional<std::string>& note);

}  // namespace splus
