// The post office's former file form of a message copy, read only to convert it: a file per
// copy named by its id directly in the mailbox directory.
//
// "CORVAN-MAIL 1\n", then items "<tag> <length>\n<bytes>\n", then "end 0\n\n". Tags: class,
// subject, note, date, flags; "originator" or "recipient" (bytes: the class) opens a person,
// followed by its "name" and "address"; "attachment" (bytes: the position) opens a file, followed
// by "file-flags", "shown-name" and "data".
#pragma once

#include <string_view>

#include "mail/message.h"

namespace mail {

// false for anything that is not a whole message file (the message is then unspecified).
bool ParseLegacyMessageFile(std::string_view text, Message& message);

}  // namespace mail
