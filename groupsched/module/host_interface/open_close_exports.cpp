// Opening and closing the module.
#include <string>

#include "groupsched/data/appointments/resource_appt_file.h"
#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/settings/group_settings.h"
#include "groupsched/data/site/site_lock.h"
#include "groupsched/data/state/host_handles.h"
#include "groupsched/data/state/local_directory.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/module/host_interface/host_frame_wrapper.h"
#include "groupsched/module/host_interface/module_exports.h"
#include "groupsched/module/network_update/poll_timer.h"
#include "groupsched/requests/meeting_logon_flag.h"
#include "groupsched/requests/outbox_purge.h"
#include "mailsvc/email.h"

namespace {

// The host's settings file as the host names it, cut to the buffer it is given.
std::string AskHostSettingsFile(HWND frame) {
    char path[kHostSettingsPathSize] = {};
    SendMessage(frame, HM_GETINIFILE, kHostSettingsPathSize, reinterpret_cast<LPARAM>(path));
    path[kHostSettingsPathSize - 1] = '\0';
    return path;
}

// With PURGEOUTBOX set, the old sent requests go, under the site lock when it is free at once;
// a busy site skips the purge without a word.
void PurgeOutboxAtOpening() {
    BOOL purge = FALSE;
    int days = 0;
    GetOutboxPurge(&purge, &days);
    if (!purge || !BEGINSITELOCK(FALSE, FALSE, nullptr, nullptr)) return;
    PurgeOldOutboxEntries(days);
    ENDSITELOCK();
}

}  // namespace

SHORT GETCOMPATIBILITYVERSION(HOSTMODULEPARAMS*) { return MODULE_INTERFACE_VERSION; }

SHORT OPENMODULE(HOSTMODULEPARAMS* params) {
    teamcal::SetLocalDirectory(teamcal::CurrentDirectoryWithSeparator());
    teamcal::SetHostHandles(params->frame, params->mdiClient, params->database);
    SetHostNotesDatabase(static_cast<WORD>(params->database));
    WrapHostFrame(params->frame, params->mdiClient);
    teamcal::SetHostSettingsFile(AskHostSettingsFile(params->frame));
    LoadResourceSerialType();
    teamcal::StartPolling();
    PurgeOutboxAtOpening();
    LOGINSERVICES();
    // Decides for the life of the module how remote invitees of Simple MAPI are mailed.
    teamcal::SetMeetingLogon(LOGONEMLSCHEDULE() != FALSE);
    return 1;
}

SHORT CLOSEMODULE(HOSTMODULEPARAMS*) {
    // Whatever the log-on answered: a log-off without one changes nothing.
    LOGOFFEMLSCHEDULE();
    LOGOUTSERVICES();
    return 0;
}
