// LOGINSERVICES and LOGOUTSERVICES: the modules share one set of log-ons, counted so that the
// services stay logged on while any module holds a log-in.
#include <algorithm>
#include <climits>
#include <iterator>

#include "mailsvc/email.h"
#include "mailsvc/email_app.h"
#include "mailsvc/email_ids.h"
#include "mailsvc/service_iterator.h"
#include "win/layer.h"

namespace {

// LOGINSERVICES calls not yet released by LOGOUTSERVICES; never below 0.
SHORT g_loginCount = 0;

const layer::ResetPart reset{[] { g_loginCount = 0; }};

constexpr int kCredentialSize = 64;
constexpr int kServiceNameSize = 256;

void ReportLogonFailure(CMailService& service) {
    char serviceName[kServiceNameSize] = {};
    service.GetServiceName(serviceName, kServiceNameSize);
    CString text;
    AfxFormatString1(text, IDS_LOGIN_FAILED, serviceName);
    MessageBeep(MB_ICONEXCLAMATION);
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
}

// Logs on, from email.ini, every registered service whose start-up flag is set.
SHORT LogOnAtStartup() {
    SHORT counted = 0;
    CServiceIterator it(-1);
    for (CMailService* service = it.FirstRegisteredService(); service; service = it.NextRegisteredService()) {
        char name[kCredentialSize] = {};
        char password[kCredentialSize] = {};
        SHORT startup = 0;
        GETLOGINPARAMS(service->GetServiceId(), name, kCredentialSize, password, kCredentialSize, &startup);
        if (startup != 0) {
            if (service->Logon(HWND(), name, password, 0)) {
                ++counted;
            } else {
                ReportLogonFailure(*service);
            }
        }
        std::fill(std::begin(password), std::end(password), '\0');
    }
    return counted;
}

SHORT CountLoggedOn() {
    SHORT counted = 0;
    CServiceIterator it(-1);
    for (CMailService* service = it.FirstLoggedOnService(); service; service = it.NextLoggedOnService()) ++counted;
    return counted;
}

}  // namespace

SHORT WINAPI LOGINSERVICES() {
    if (!EnsureLibraryStarted()) return 0;
    const SHORT counted = g_loginCount == 0 ? LogOnAtStartup() : CountLoggedOn();
    if (g_loginCount < SHRT_MAX) ++g_loginCount;
    return counted;
}

SHORT WINAPI LOGOUTSERVICES() {
    if (!EnsureLibraryStarted() || g_loginCount == 0) return 1;
    if (--g_loginCount == 0) {
        CServiceIterator it(-1);
        for (CMailService* service = it.FirstRegisteredService(); service; service = it.NextRegisteredService()) {
            service->Logoff(HWND());
        }
    }
    return 1;
}
