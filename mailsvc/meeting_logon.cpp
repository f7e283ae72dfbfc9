// LOGONEMLSCHEDULE and LOGOFFEMLSCHEDULE: one meeting session over the Simple MAPI service's
// session, from the first log-on to the log-off that matches the last one.
#include "mailsvc/meeting_logon.h"

#include <climits>

#include "mailsvc/email.h"
#include "mailsvc/email_app.h"
#include "mailsvc/service_registry.h"
#include "mailsvc/splus_library.h"
#include "win/layer.h"

namespace {

// Log-ons not yet matched by a log-off; never below 0, so a stray log-off cannot leave the next
// log-on counting without a session.
SHORT g_meetingLogons = 0;

const layer::ResetPart reset{[] { g_meetingLogons = 0; }};

}  // namespace

void KeepMeetingSessionCurrent() {
    if (g_meetingLogons > 0) theSplusLibrary.FollowSessionChange();
}

BOOL WINAPI LOGONEMLSCHEDULE() {
    if (!EnsureLibraryStarted()) return FALSE;
    if (g_meetingLogons > 0) {
        KeepMeetingSessionCurrent();
        if (g_meetingLogons < SHRT_MAX) ++g_meetingLogons;
        return TRUE;
    }
    if (!theSplusLibrary.IsLoaded()) return FALSE;
    auto* service = dynamic_cast<CMapiService*>(GetService(kMapiServiceId));
    if (service == nullptr || !service->IsLoggedOn()) {
        theSplusLibrary.ForgetService();
        return FALSE;
    }
    if (!theSplusLibrary.BeginSession(service)) return FALSE;
    ++g_meetingLogons;
    return TRUE;
}

BOOL WINAPI LOGOFFEMLSCHEDULE() {
    if (!EnsureLibraryStarted() || g_meetingLogons == 0) return FALSE;
    if (--g_meetingLogons > 0) return TRUE;
    return theSplusLibrary.EndSession();
}
