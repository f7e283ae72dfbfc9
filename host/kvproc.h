// KVPROC, the host organiser's date-text library. Callers bind the entry points by ordinal
// (noted below) or link against these names.
#pragma once

#include "win/types.h"

// What 19 gives for a text that is not a date.
constexpr LONG KVPROC_NOT_A_DATE = 0;

extern "C" {

// 23: today's date as the host's date text ("MM/DD/YYYY"), in a buffer of the library's that the
// next call overwrites; the caller copies it.
const char* kvproc_today_text();
// 19: the day number of a date text "MM/DD/YYYY" (one or two digits of month and day, four of the
// year, nothing after); KVPROC_NOT_A_DATE for anything else, a day that the month lacks included.
LONG kvproc_date_text_to_day(const char* text);

}  // extern "C"
