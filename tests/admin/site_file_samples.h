// The site's appointment, request and recurring files filled for the rebuild and purge tests, as
// TEAMCAL stores them (each record with its keys), and what the site's key files answer.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "groupsched/data/appointments/appointment_files.h"
#include "groupsched/data/appointments/recurring_appointments.h"
#include "groupsched/data/records/request_keys.h"
#include "groupsched/data/records/site_keys.h"
#include "groupsched/data/records/wg_appointment.h"
#include "groupsched/data/records/wg_recurring_appt.h"
#include "groupsched/data/records/wg_request.h"
#include "access/data_set_check.h"
#include "host/access.h"
#include "key_listing.h"

namespace testsupport {

inline WGAPPOINTMENT SampleAppointment(const char* member, const char* description, LONG date, SHORT slot) {
    WGAPPOINTMENT appointment;
    std::snprintf(appointment.member, sizeof appointment.member, "%s", member);
    std::snprintf(appointment.description, sizeof appointment.description, "%s", description);
    appointment.date = date;
    appointment.startSlot = slot;
    appointment.length = 4;
    return appointment;
}

// Adds the appointment with its key, as TEAMCAL does; its record number.
inline LONG StoreAppointment(const std::string& site, WGAPPOINTMENT appointment) {
    CLOCKINGINDEXEDDATAFILE* files = OPENAPPOINTMENTFILES(site.c_str());
    EXPECT_NE(files, nullptr);
    if (files == nullptr) return 0;
    char key[kAppointmentKeyLength + 1];
    appointment.GETKEY(key);
    LONG recordNumber = 0;
    EXPECT_EQ(files->AddRecord(&recordNumber, &appointment, key), ACCESS_OK);
    CLOSEAPPOINTMENTFILES(files);
    return recordNumber;
}

// Deletes the appointment stored under the record number, with its key.
inline void DeleteStoredAppointment(const std::string& site, LONG recordNumber, WGAPPOINTMENT appointment) {
    CLOCKINGINDEXEDDATAFILE* files = OPENAPPOINTMENTFILES(site.c_str());
    ASSERT_NE(files, nullptr);
    char key[kAppointmentKeyLength + 1];
    appointment.GETKEY(key);
    EXPECT_EQ(files->DeleteRecord(&recordNumber, key), ACCESS_OK);
    CLOSEAPPOINTMENTFILES(files);
}

// Appends a record with no key at all, as no TEAMCAL writer would (a date past the site's days).
inline void AppendUnindexedRecord(const std::string& path, WORD recordLength, const void* record) {
    WORD handle = access_open_data_file(0, path.c_str(), recordLength);
    ASSERT_NE(handle, 0);
    LONG recordNumber = 0;
    EXPECT_EQ(access_add_record(handle, &recordNumber, record), ACCESS_OK);
    access_close_data_file(handle);
}

inline WGREQUEST SampleRequest(const char* maker, const char* invitee, LONG date, SHORT slot) {
    const WGAPPOINTMENT appointment = SampleAppointment(invitee, "Review", date, slot);
    return WGREQUEST(&appointment, maker, "", kAccessFull, kAttendanceMandatory, kActionNew, kStatusNew,
                     kNoInviteeList);
}

// Adds the request with its maker and invitee keys, as TEAMCAL's request files do.
inline void StoreRequest(const std::string& site, const WGREQUEST& request) {
    WORD data = access_create_data_file(0, (site + "wgreques.fil").c_str(), kRequestRecordLength);
    WORD maker = access_create_key_file(0, (site + "wgreqmak.k1").c_str(), kMakerKeyLength, 1);
    WORD invitee = access_create_key_file(0, (site + "wgreqinv.k1").c_str(), kInviteeKeyLength, 1);
    LONG recordNumber = 0;
    EXPECT_EQ(access_add_record(data, &recordNumber, &request), ACCESS_OK);
    char key[kMakerKeyLength + 1];
    CopyKey(MakerKey(request), key, sizeof key);
    EXPECT_EQ(access_add_key(maker, &recordNumber, key), ACCESS_OK);
    CopyKey(InviteeKey(request), key, kInviteeKeyLength + 1);
    EXPECT_EQ(access_add_key(invitee, &recordNumber, key), ACCESS_OK);
    access_close_key_file(invitee);
    access_close_key_file(maker);
    access_close_data_file(data);
}

inline void StoreRecurring(const std::string& site, const char* member, LONG hostId) {
    TAGRECURAPPOINTSTRUCT host{};
    std::snprintf(host.description, sizeof host.description, "%s", "Standup");
    host.firstDay = 740000;
    host.repeatKind = RECUR_DAILY;
    host.length = 1;
    host.noteId = -1;
    host.id = hostId;
    WGRECURRINGAPPT record(host, member);
    EXPECT_TRUE(SaveRecurringAppt(site.c_str(), &record));
}

struct KeyFileShape {
    const char* name;
    WORD length;
};

inline const std::vector<KeyFileShape>& SiteKeyFiles() {
    static const std::vector<KeyFileShape> files = {
        {"wgmember.k1", 32},           {"wgrsrc.k1", 32},
        {"wgappt.k1", kAppointmentKeyLength}, {"wgreqmak.k1", kMakerKeyLength},
        {"wgreqinv.k1", kInviteeKeyLength},   {"wgrecur.k1", kRecurringKeyLength},
    };
    return files;
}

// Every entry of every key file of the site, by file: what any lookup or walk can find.
inline std::map<std::string, std::vector<KeyEntry>> SiteKeyAnswers(const std::string& site) {
    std::map<std::string, std::vector<KeyEntry>> answers;
    for (const KeyFileShape& file : SiteKeyFiles()) answers[file.name] = AllKeyEntries(site + file.name, file.length, 1);
    return answers;
}

// What the engine's checker finds in the site, one sentence each.
inline std::vector<std::string> CheckerFindings(const std::string& site) {
    return access_check::CheckDirectory(site).AllFindings();
}

}  // namespace testsupport
