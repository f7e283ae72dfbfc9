// ISSERVICEAVAILABLE: whether a service can be used now.
#include "mailsvc/email.h"
#include "mailsvc/email_app.h"
#include "mailsvc/service_registry.h"

BOOL WINAPI ISSERVICEAVAILABLE(SHORT serviceId) {
    if (!EnsureLibraryStarted()) return FALSE;
    const CMailService* service = GetService(serviceId);
    return service != nullptr && service->IsLoggedOn();
}
