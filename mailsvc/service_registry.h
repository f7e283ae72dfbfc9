// The service registry: the mail services whose libraries loaded, indexed by service id.
#pragma once

#include "mailsvc/mail_service.h"

#pragma GCC visibility push(hidden)

// Puts the service at the index of its id, growing the registry as needed.
void RegisterService(CMailService* service);
// The service at id, or null (not registered, or id out of range).
CMailService* GetService(SHORT id);
void ClearServiceRegistry();

// Start-up: every back end whose mail library loads is registered, Simple MAPI first. Always TRUE.
BOOL LoadServices();
// Shut-down: every registered service frees its library, then the registry is emptied. Nobody is
// logged off here.
void UnloadServices();

#pragma GCC visibility pop
