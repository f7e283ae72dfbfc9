// EMAIL's exports as CRVMAIL calls them: bound by name from EMAIL.DLL when first used, so that the
// module runs with whatever exports the library it finds has. An export that is missing answers
// as a call that did nothing (FALSE, 0, no record).
#pragma once

#include "mailsvc/email.h"

#pragma GCC visibility push(hidden)

namespace crvmail::email {

SHORT LoginServices();
SHORT LogoutServices();
BOOL SetupServices(HWND parent);
BOOL IsServiceAvailable(SHORT serviceId);

SHORT ResetEnumRef(EmlEnumRef* ref);
BOOL EnumMessages(EmlEnumRef* ref);
MapiMessage* ReadMessage(EmlEnumRef* ref, DWORD flags);
BOOL DisposeMessage(EmlEnumRef* ref, MapiMessage* message);
BOOL DeleteMessage(EmlEnumRef* ref);
SHORT GetNumUnread(DWORD flags);

// How the Read Message dialog ended (1043 Next, 1044 Prev, 1045 Delete, -1 no such message); 0
// when EMAIL cannot show messages.
SHORT DisplayMessage(EmlEnumRef* ref, DWORD indexAndCount, HWND parent);
BOOL ReplyMessage(EmlEnumRef* ref, HWND parent);
BOOL ForwardMessage(EmlEnumRef* ref, HWND parent);
SHORT PrintMessage(HWND parent, EmlEnumRef* ref);
BOOL ComposeMessage(HWND parent);
BOOL SendMail(LPCSTR subject, LPCSTR text, LPCSTR caption, HWND parent);
BOOL AddressBook(HWND parent, SHORT* serviceId, DWORD* count, MapiRecipDesc** recipients);
BOOL DisposeRecipient(SHORT serviceId, MapiRecipDesc* recipients, DWORD count);

}  // namespace crvmail::email

#pragma GCC visibility pop
