// QUERYNEWMESSAGES and GETNUMUNREAD over the logged-on services, with the forced download that
// logs Simple MAPI off and on again so that its mail system fetches new mail.
#include <algorithm>
#include <iterator>

#include "mailsvc/email.h"
#include "mailsvc/email_app.h"
#include "mailsvc/service_iterator.h"

namespace {

constexpr int kCredentialSize = 64;

void ForceDownload(CMailService& service) {
    char name[kCredentialSize] = {};
    char password[kCredentialSize] = {};
    SHORT startup = 0;
    GETLOGINPARAMS(kMapiServiceId, name, kCredentialSize, password, kCredentialSize, &startup);
    service.Logoff(HWND());
    // When the new log-on fails the service is simply no longer logged on.
    service.Logon(HWND(), name, password, MAPI_FORCE_DOWNLOAD);
    std::fill(std::begin(password), std::end(password), '\0');
}

// Each logged-on service in id order, after the forced download when the flags ask for one;
// stops when visit returns true.
template <class Visit>
void ForEachLoggedOn(DWORD flags, Visit visit) {
    CServiceIterator it(-1);
    for (CMailService* service = it.FirstLoggedOnService(); service; service = it.NextLoggedOnService()) {
        if ((flags & MAPI_FORCE_DOWNLOAD) != 0 && service->GetServiceId() == kMapiServiceId) ForceDownload(*service);
        if (visit(*service)) return;
    }
}

}  // namespace

BOOL WINAPI QUERYNEWMESSAGES(DWORD flags) {
    if (!EnsureLibraryStarted()) return FALSE;
    BOOL found = FALSE;
    ForEachLoggedOn(flags, [&](CMailService& service) { return (found = service.QueryNewMessages()) != FALSE; });
    return found;
}

SHORT WINAPI GETNUMUNREAD(DWORD flags) {
    if (!EnsureLibraryStarted()) return 0;
    SHORT total = 0;
    ForEachLoggedOn(flags, [&](CMailService& service) {
        total = static_cast<SHORT>(total + service.GetNumUnread());
        return false;
    });
    return total;
}
