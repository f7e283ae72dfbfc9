// Message records both ways: a stored copy into a record handed out by MAPIReadMail, and a
// caller's record into a message to deliver or save.
#pragma once

#include "host/mapi.h"
#include "mail/message.h"
#include "mail/post_office.h"

namespace mapi {

enum class RecordParts { envelope, withoutFiles, whole };

// The record for the reader, one buffer. Envelope: subject, date, flags, originator and the
// file count. Without files: everything but the files. Whole: the attachments are copied into
// new files of the reader's private directory named in the file entries. *record stays null on
// failure (copies made so far are removed).
ULONG HandOutMessage(const mail::Message& message, RecordParts parts, const mail::User& reader,
                     lpMapiMessage* record);

// MAPIReadMail's work on an open session: the message the id names, marked read unless
// MAPI_PEEK, as a record of the parts the flags ask for.
struct Session;
ULONG ReadMail(Session& session, LPCSTR messageId, FLAGS flags, lpMapiMessage* record);

// The caller's record as a message: subject, note, class, flags, recipients (class and address;
// a recipient without an address is found by name, which must match one user) and attachments
// read from their path names. The originator and date are not taken.
ULONG MessageFromRecord(const MapiMessage& record, const mail::PostOffice& office, mail::Message& message);

}  // namespace mapi
