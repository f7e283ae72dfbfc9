// What a user's organiser holds for a day after the session: his host appointments with their
// notes, read from the host database of his home.
#pragma once

#include <string>

#include "win/windows.h"

// Prints the live host appointments of the day with their notes; false when there is none (or
// the database does not open).
bool ReportSchedule(const std::string& home, LONG day);
