// An appointment record as a sender of meeting requests builds one, with the storage its
// pointers need.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "host/splus.h"

// An appointment of the organiser's with its attendees.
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
