// The meeting library loaded by name and bound as EMAIL binds it, with an appointment record as
// a sender builds one.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "host/splus.h"
#include "mail_fixture.h"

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
        ASSERT_NE(proc, nullptr) << name;
    }

    MapiEntryPoints mapi_;
    SplusEntryPoints splus_;
};

// An appointment of the organiser's with its attendees, and the storage its pointers need.
class OutgoingAppointment {
public:
    OutgoingAppointment(const std::string& description, const std::string& start, const std::string& end) {
        record_.lpszKind = Keep(kOrganizedMeetingKind);
        record_.lpszDescription = Keep(description);
        record_.lpszStart = Keep(start);
        record_.lpszEnd = Keep(end);
    }
    OutgoingAppointment& Attendee(const std::string& name, const std::string& address) {
        people_.push_back({0, MAPI_TO, Keep(name), Keep(address), 0, nullptr});
        return *this;
    }
    OutgoingAppointment& Id(const std::string& id) { record_.lpszApptId = Keep(id); return *this; }
    OutgoingAppointment& Start(const std::string& start) { record_.lpszStart = Keep(start); return *this; }

    EMLAPPT* record() {
        attendees_.clear();
        for (MapiRecipDesc& person : people_) attendees_.push_back({0, Keep(kIndividualAttendeeKind), &person, 1});
        record_.nAttendees = static_cast<SHORT>(attendees_.size());
        record_.lpAttendees = attendees_.empty() ? nullptr : attendees_.data();
        return &record_;
    }

private:
    LPSTR Keep(const std::string& text) { return texts_.emplace_back(text).data(); }

    EMLAPPT record_{};
    std::deque<MapiRecipDesc> people_;
    std::vector<SPLUSATTENDEE> attendees_;
    std::deque<std::string> texts_;
};
