/*
 * Holds one flag for the whole module, false until set and put back to false by the reset part
 * registered here.
 */
#include "groupsched/requests/meeting_logon_flag.h"

#include "win/layer.h"

namespace teamcal {
namespace {

bool g_meetingLogon = false;

const layer::ResetPart reset{[] { g_meetingLogon = false; }};

}  // namespace

bool HasMeetingLogon() { return g_meetingLogon; }
void SetMeetingLogon(bool loggedOn) { g_meetingLogon = loggedOn; }

}  // namespace teamcal
