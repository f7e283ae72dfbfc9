// The file form of a message copy: an RFC 5322/MIME message, built and parsed with GMime.
//
// Standard headers: From (the originator), To, Cc, Bcc (a Bcc line only in the copies of the Bcc
// recipients themselves), Subject, Date (the date received, local time). The note is the text
// part (text/plain, UTF-8); each attachment is a MIME part of its own, marked as an attachment,
// carrying its shown name as the file name.
//
// Our own headers, for what Simple MAPI keeps beyond RFC 5322:
//   X-Corvan-Message-Id          the message's id (12 digits), on the message
//   X-Corvan-Message-Class       the message class, when the message has one
//   X-Corvan-Receipt-Requested   "yes" when the sender asked for a receipt
//   X-Corvan-Sent                "yes" for a copy marked sent
//   X-Corvan-No-Note             "yes" for a message without a note (as opposed to an empty one)
//   X-Corvan-No-Subject          "yes" for a message without a subject
//   X-Corvan-Attachment-Position where the attachment stands in the note text, on its part
//   X-Corvan-Attachment-Flags    the attachment's flags (decimal), on its part
// and for the meeting a meeting request or response carries (see mail/message.h):
//   X-Corvan-Meeting-Kind        the appointment's kind ("OrganizedMeeting"); marks the meeting
//   X-Corvan-Meeting-Id          its id in the organiser's meeting store, when it has one
//   X-Corvan-Meeting-Description its description, when it has one
//   X-Corvan-Meeting-Start       "YYYY/MM/DD HH:MM"
//   X-Corvan-Meeting-End         "YYYY/MM/DD HH:MM"
//   X-Corvan-Meeting-Attendee    one per attendee, in order: kind, status, then the person as an
//                                address ("Individual 1 Carol Cole <carol>")
// Unread is not in the file: the Maildir's own flags keep it.
#pragma once

#include <string>
#include <string_view>

#include "mail/message.h"

namespace mail {

// The id header's name; its value is exactly kMessageIdLength digits, so a staged copy's id can
// be written in place once it is taken.
constexpr std::string_view kIdHeader = "X-Corvan-Message-Id";

std::string FormatMessageFile(const Message& message, std::string_view id);
// Where the id's digits stand in a formatted file; npos when it has no id header.
std::size_t IdOffset(std::string_view text);
// false for anything that GMime cannot read as a message, or whose own headers hold values we
// do not take (the message is then unspecified). The unread flag is left clear.
bool ParseMessageFile(std::string_view text, Message& message);

}  // namespace mail
