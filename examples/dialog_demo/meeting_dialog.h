// A small meeting-request dialog: what the example session fills in.
#pragma once

#include <string>

#include "win/windows.h"

constexpr WORD IDD_MEETING = 100;
constexpr int IDC_DESCRIPTION = 101;
constexpr int IDC_ATTENDEES = 102;
constexpr int IDC_MANDATORY = 103;
constexpr int IDC_FIND_TIME = 104;

struct MeetingRequest {
    std::string description;
    std::string attendee;
    bool mandatory = false;
};

// Runs the dialog; returns IDOK with the request filled in, or IDCANCEL.
int AskForMeeting(MeetingRequest& request);
