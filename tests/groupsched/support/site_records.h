// The live records of the site's request and appointment files, read record by record through the
// engine, so tests can check what was stored without the module's own readers.
#pragma once

#include <string>
#include <vector>

#include "groupsched/data/records/wg_appointment.h"
#include "groupsched/data/records/wg_request.h"
#include "host/access.h"

namespace testsupport {

struct SiteRequestRecord {
    LONG number;
    WGREQUEST request;
};

// The live records of wgreques.fil with their record numbers.
inline std::vector<SiteRequestRecord> SiteRequests(const std::string& site) {
    std::vector<SiteRequestRecord> records;
    WORD handle = access_open_data_file(0, (site + "wgreques.fil").c_str(), kRequestRecordLength);
    if (handle == 0) return records;
    for (LONG number = 1; number < access_record_count(handle); ++number) {
        WGREQUEST request;
        if (access_read_record(handle, number, &request) == ACCESS_OK &&
            static_cast<DWORD>(request.appointment.state) != ACCESS_TOMBSTONE) {
            records.push_back({number, request});
        }
    }
    access_close_data_file(handle);
    return records;
}

// The live entries of wgappt.fil.
inline std::vector<WGAPPOINTMENT> SiteAppointments(const std::string& site) {
    std::vector<WGAPPOINTMENT> entries;
    WORD handle = access_open_data_file(0, (site + "wgappt.fil").c_str(), sizeof(WGAPPOINTMENT));
    if (handle == 0) return entries;
    for (LONG number = 1; number < access_record_count(handle); ++number) {
        WGAPPOINTMENT entry;
        if (access_read_record(handle, number, &entry) == ACCESS_OK &&
            static_cast<DWORD>(entry.state) != ACCESS_TOMBSTONE) {
            entries.push_back(entry);
        }
    }
    access_close_data_file(handle);
    return entries;
}

// The member's live entries of wgappt.fil.
inline std::vector<WGAPPOINTMENT> SiteAppointments(const std::string& site, const std::string& member) {
    std::vector<WGAPPOINTMENT> entries;
    for (const WGAPPOINTMENT& entry : SiteAppointments(site)) {
        if (entry.Member() == member) entries.push_back(entry);
    }
    return entries;
}

}  // namespace testsupport
