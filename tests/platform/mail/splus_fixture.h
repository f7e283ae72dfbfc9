// The meeting library loaded by name and bound as EMAIL binds it.
#pragma once

#include "host/splus.h"
#include "mail_fixture.h"
#include "outgoing_appointment.h"

// Gives tests the meeting library's functions as typed pointers looked up by name. SetUp prepares
// the mail fixture, loads Simple MAPI, then loads SPLUS.DLL and fills the table; tests reach both
// sets through read-only accessors.
struct SplusEntryPoints {
    LPSPLUSREADMEETING ReadMeeting = nullptr;
    LPSPLUSSENDMEETING SendMeeting = nullptr;
    LPSPLUSBEGINSESSION BeginSession = nullptr;
    LPSPLUSENDSESSION EndSession = nullptr;
    LPSPLUSSAVEAPPT SaveAppt = nullptr;
    LPMAPIFREEBUFFER FreeBuffer = nullptr;
};

class SplusTest : public MailTest {
protected:
    // Simple MAPI first, as EMAIL loads them; then "SPLUS.DLL" from the same directory.
    void SetUp() override {
        MailTest::SetUp();
        mapi_ = LoadMapi();
        HINSTANCE library = LoadLibrary("SPLUS.DLL");
        // A failed load is reported as a small value up to HINSTANCE_ERROR, so a check for null
        // would not be enough.
        ASSERT_LT(HINSTANCE_ERROR, library) << "SPLUS.DLL did not load";
        Bind(library, "SPLUSReadMeeting", splus_.ReadMeeting);
        Bind(library, "SPLUSSendMeeting", splus_.SendMeeting);
        Bind(library, "SPLUSBeginSession", splus_.BeginSession);
        Bind(library, "SPLUSEndSession", splus_.EndSession);
        Bind(library, "SPLUSSaveAppt", splus_.SaveAppt);
        Bind(library, "MAPIFreeBuffer", splus_.FreeBuffer);
    }
    const MapiEntryPoints& mapi() const { return mapi_; }
    const SplusEntryPoints& splus() const { return splus_; }

private:
    template <class Proc>
    static void Bind(HINSTANCE library, const char* name, Proc& proc) {
        proc = reinterpret_cast<Proc>(GetProcAddress(library, name));
        // A failed assertion returns from Bind alone, so SetUp goes on and reports each further
        // missing name too.
        ASSERT_NE(proc, nullptr) << name;
    }

    MapiEntryPoints mapi_;
    SplusEntryPoints splus_;
};
