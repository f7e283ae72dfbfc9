// The meeting of a meeting request or response in the headers of its message file (the list is
// in message_file.h).
#pragma once

#include <gmime/gmime.h>

#include <optional>

#include "mail/message.h"

namespace mail {

void WriteMeetingHeaders(GMimeObject* top, const Meeting& meeting);
// The meeting the headers carry, nullopt in *meeting when they carry none; false when they carry
// one that is not valid (IsValidMeeting) or cannot be read.
bool ReadMeetingHeaders(GMimeObject* top, std::optional<Meeting>* meeting);

}  // namespace mail
