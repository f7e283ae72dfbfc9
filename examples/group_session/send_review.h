// Ann's module sending a group appointment request to Bob, as the Create Group Appointment dialog
// sends one: Bob's record stored with his new-request flag raised, the slot published as requested
// in his site schedule, and the request in Ann's outbox list.
#pragma once

#include <string>

#include "win/windows.h"

struct ReviewRequest {
    LONG day;                    // day number of the appointment
    SHORT startSlot;             // quarter hour of the day
    SHORT length;                // quarter hours
    std::string description;
    std::string notes;
    std::string invitees;        // the invitee-list text
};

// Sends the request from the user of the home (his LOGINNAME is the maker) to the invitee, with
// full access through the invitee's full-access password. Reports on stdout; false when a step
// fails.
bool SendReview(const std::string& makerHome, const std::string& invitee, const std::string& fullAccessPassword,
                const ReviewRequest& review);
