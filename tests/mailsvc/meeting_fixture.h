// The meeting tests' log-on: a user logged on to mail and to the meeting library, and the id of
// the first message in his mailbox.
#pragma once

#include <string>

#include "email_fixture.h"

class MeetingTest : public EmailTest {
protected:
    static bool LogIn(const MailUser& user) {
        SETLOGINPARAMS(kMapiServiceId, user.mailbox, user.password, 1);
        return LOGINSERVICES() == 1 && LOGONEMLSCHEDULE();
    }
    static void LogOut() {
        LOGOFFEMLSCHEDULE();
        LOGOUTSERVICES();
    }
    // The Simple MAPI id of the first message in the user's mailbox; empty when there is none.
    static std::string FirstMessageId() {
        EmlEnumRef ref;
        RESETENUMREF(&ref);
        return ENUMEMLMESSAGES(nullptr, 0, &ref) ? reinterpret_cast<const char*>(ref.position) : "";
    }
};
