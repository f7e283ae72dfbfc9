// Purging one of the site's dated data files (wgappt.fil, wgreques.fil): the header and the live
// records dated on or after the purge day are copied into wgtmp.fil, which then takes the data
// file's place in one rename; deleted and older records are left behind. Every read and write is
// checked, only whole records are copied, and on any failure the copy goes and the data file
// stays as it was. The copy runs under the file's lock byte, so no user writes to the file
// meanwhile. The record numbers change: Rebuild Files must follow.
#pragma once

#include <functional>
#include <string>

#include "win/windows.h"

struct PurgedDataFile {
    const char* name;
    WORD recordLength;
    WORD lockByte;
};

extern const PurgedDataFile kPurgedAppointments;
extern const PurgedDataFile kPurgedRequests;

enum class PurgeResult {
    Purged,
    NothingToPurge,  // no data file, or one without a whole record: left alone
    Failed,          // the lock was not had, or a read, write or the rename failed: left alone
};

// Told how far the copy has come, 0 to 100.
using PurgeProgress = std::function<void(int percent)>;

PurgeResult PurgeDataFile(const std::string& siteDirectory, const PurgedDataFile& file, LONG purgeDay,
                          const PurgeProgress& progress);
