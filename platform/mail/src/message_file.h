// The file form of a message copy.
//
// "CORVAN-MAIL 1\n", then items "<tag> <length>\n<bytes>\n", then "end 0\n\n". Tags: class,
// subject, note, date, flags; "originator" or "recipient" (bytes: the class) opens a person,
// followed by its "name" and "address"; "attachment" (bytes: the position) opens a file, followed
// by "file-flags", "shown-name" and "data". Lengths make every field binary-safe; the end item
// shows the file is whole.
#pragma once

#include <string>
#include <string_view>

#include "mail/message.h"

namespace mail {

std::string FormatMessageFile(const Message& message);
// false for anything that is not a whole message file (the message is then unspecified).
bool ParseMessageFile(std::string_view text, Message& message);

}  // namespace mail
