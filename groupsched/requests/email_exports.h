// EMAIL's exports that the requests by mail call, bound by name at run time from the "EMAIL.DLL"
// loaded in the process (the module links it). Without it, or without the export, a call is not
// made and answers its failure value.
#pragma once

#include "host/mapi.h"
#include "host/splus.h"
#include "win/windows.h"

namespace teamcal::email {

// SENDMESSAGETO: to the recipients through one service, without the compose dialog here.
BOOL SendMessageTo(MapiRecipDesc* recips, DWORD count, SHORT serviceId, LPCSTR subject, LPCSTR text);
// SENDEMLAPPT: the appointment as a meeting request.
BOOL SendMeetingRequest(EMLAPPT* appointment, LPCSTR subject, LPCSTR text, MapiRecipDesc* recips, DWORD count);
// CHECKNAME: the id of the service that resolved the name (and its entry), -1 not resolved (or no
// EMAIL), -2 the choice of service was cancelled.
SHORT CheckName(LPCSTR name, HWND parent, MapiRecipDesc** recip);
// ADDRESSBOOK: the service id in *serviceId (-1 to let the user choose) and the chosen entries.
BOOL AddressBook(HWND parent, SHORT* serviceId, LPCSTR caption, DWORD editFields, DWORD* count,
                 MapiRecipDesc** recips);
// DISPOSERECIPIENT: gives entries of CHECKNAME or ADDRESSBOOK back to their service.
BOOL DisposeRecipient(SHORT serviceId, MapiRecipDesc* recips, DWORD count);

}  // namespace teamcal::email
