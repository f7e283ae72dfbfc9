// The name exports: a typed name resolved in one service, a service's address book, and giving
// back the entries they handed out.
#include "mailsvc/choose_service.h"
#include "mailsvc/email.h"
#include "mailsvc/email_app.h"
#include "mailsvc/service_registry.h"

SHORT WINAPI CHECKNAME(LPCSTR name, HWND parent, MapiRecipDesc** recip) {
    if (recip == nullptr || !EnsureLibraryStarted()) return -1;
    SHORT cancelled = 0;
    CMailService* service = ChooseService(CWnd::FromHandle(parent), &cancelled);
    if (cancelled != 0) return -2;
    if (service == nullptr) return -1;
    MapiRecipDesc* found = nullptr;
    if (!service->ResolveName(name != nullptr ? name : "", parent, MAPI_DIALOG, &found)) return -1;
    *recip = found;
    return service->GetServiceId();
}

BOOL WINAPI ADDRESSBOOK(HWND parent, SHORT* serviceId, LPCSTR caption, ULONG nEditFields, ULONG* count,
                        MapiRecipDesc** recips) {
    if (serviceId == nullptr || count == nullptr || recips == nullptr || !EnsureLibraryStarted()) return FALSE;
    CMailService* service =
        *serviceId == -1 ? ChooseService(CWnd::FromHandle(parent), nullptr) : GetService(*serviceId);
    if (service == nullptr) return FALSE;
    *serviceId = service->GetServiceId();
    return service->ShowAddressBook(parent, caption, nEditFields, nullptr, count, recips);
}

BOOL WINAPI DISPOSERECIPIENT(SHORT serviceId, MapiRecipDesc* recips, ULONG count) {
    if (!EnsureLibraryStarted()) return FALSE;
    CMailService* service = GetService(serviceId);
    return service != nullptr && service->FreeRecipients(recips, count);
}
