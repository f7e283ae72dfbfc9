// Whether the module's meeting log-on succeeded at OPENMODULE: it decides for the life of the
// module whether remote invitees of the Simple MAPI service get meeting requests or text.
#pragma once

namespace teamcal {

bool HasMeetingLogon();
void SetMeetingLogon(bool loggedOn);

}  // namespace teamcal
