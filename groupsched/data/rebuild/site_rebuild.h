// Rebuilding the site's four data files: each header by the engine, and every key file written
// anew from the live records of its data file. Each step holds its group's lock byte from start
// to end, so no user meets a key file while it is missing or half made, and a lock that is not
// had changes nothing: the old key files stay.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "win/windows.h"

enum class SiteDataFile { Appointments, Members, Requests, RecurringAppointments };

// In the order the rebuild takes them.
inline constexpr SiteDataFile kSiteDataFiles[] = {SiteDataFile::Appointments, SiteDataFile::Members,
                                                  SiteDataFile::Requests, SiteDataFile::RecurringAppointments};

// An appointment dated on this day or later is never indexed: the reindex deletes it.
constexpr LONG kFarAppointmentDay = 1000000;

// The data file's name in the site ("wgappt.fil"), and its key files' names.
const char* SiteDataFileName(SiteDataFile file);
std::vector<std::string> SiteKeyFileNames(SiteDataFile file);

// Told how far a walk has come, 0 to 100.
using RebuildProgress = std::function<void(int percent)>;

// Has the engine rewrite the data file's header from its records (a missing file is made empty);
// true when done.
bool RebuildSiteDataHeader(const char* sitePath, SiteDataFile file, HWND statusWindow);
// Deletes the data file's key files and writes them anew from its live records (first field 0);
// true when the lock was had and every file opened. A record that does not read gets no key.
bool ReindexSiteDataFile(const char* sitePath, SiteDataFile file, const RebuildProgress& progress);
