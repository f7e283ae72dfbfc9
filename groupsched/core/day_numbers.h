// Day numbers: the count of days the whole system dates by, 1 January of year 1 being day 367.
#pragma once

#include "win/types.h"

// The day number of a calendar date (month 1-12); *leap is set to 1 in a leap year, else 0.
LONG DayNumber(int year, int month, int day, SHORT* leap);
