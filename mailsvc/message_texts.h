// The texts EMAIL makes of a message it read: the quoted block of a reply or forward, the
// save-as-text file, and the names of its recipients. A null subject, note or name counts as "".
#pragma once

#include <string>

#include "host/mapi.h"

#pragma GCC visibility push(hidden)

// Class 1 (To) recipients when toRecipients, else every other recipient, in record order, their
// names joined with separator.
std::string JoinRecipientNames(const MapiMessage& message, bool toRecipients, const std::string& separator);

// "\r\n" + twenty hyphens + "\r\n", the From, Subject and Date lines and a blank line, then the text.
std::string QuotedMessage(const MapiMessage& message);

// What Save writes: From, Subject, Date and File Attachments lines ("\r\n"), a blank line, the text.
std::string SavedMessageText(const MapiMessage& message);

// What printing hands the print library: From, To, Cc (only when there are other recipients),
// Subject and Date lines ending in "\n", two blank lines, the text, and one NUL byte.
std::string PrintedMessageText(const MapiMessage& message);

// The date text of the message, "" without a date.
std::string MessageDateText(const MapiMessage& message);

inline const char* OrEmpty(const char* text) { return text != nullptr ? text : ""; }

#pragma GCC visibility pop
