/*
 * Stores the members' recurring patterns under keys that begin with the padded member name, so
 * that one member's keys lie next to each other. Saving, deleting and expanding each open the
 * files, and RecurringFiles closes them on every return, which also ends the lock. Saving adds one
 * record, deleting takes the member's first key again and again, and expanding walks the keys and
 * turns the patterns that fall on the day into heap entries. Deleting opens the notes file while
 * the recurring files are still open.
 */
#include "groupsched/data/appointments/recurring_appointments.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "groupsched/data/appointments/appointment_files.h"
#include "groupsched/data/filelayer/lock_file.h"
#include "groupsched/data/filelayer/site_file_group.h"
#include "groupsched/data/records/site_keys.h"
#include "groupsched/data/records/site_path_text.h"
#include "host/access.h"
#include "host/kvapi.h"

namespace {

struct CloseRecurringFiles {
    void operator()(CLOCKINGINDEXEDDATAFILE* files) const { CLOSERECURAPPTFILES(files); }
};
using RecurringFiles = std::unique_ptr<CLOCKINGINDEXEDDATAFILE, CloseRecurringFiles>;

// One byte more than the key length, for the terminating NUL.
constexpr std::size_t kKeyBufferSize = kRecurringKeyLength + 1;

// The first of the member's keys, at or after "%-32s" of the name; false when there is none.
bool FindFirstOfMember(CLOCKINGINDEXEDDATAFILE& files, const std::string& prefix, char* key, LONG* recordNumber) {
    // The search writes the key it found over the one passed in. At the end of a member's run that
    // is the next member's key, which only the prefix compare can tell.
    CopyKey(prefix, key, kKeyBufferSize);
    return access_find_key_at_or_after(files.KeyHandle(), recordNumber, key) == ACCESS_OK &&
           std::strncmp(key, prefix.c_str(), prefix.size()) == 0;
}

// A linear scan that passes over null entries in the array.
bool HasRecurringId(const std::vector<WGAPPOINTMENT*>& appointments, LONG recurringId) {
    return std::any_of(appointments.begin(), appointments.end(),
                       [&](const WGAPPOINTMENT* entry) { return entry && entry->recurringId == recurringId; });
}

}  // namespace

CLOCKINGINDEXEDDATAFILE* OPENRECURAPPTFILES(const char* sitePath) {
    return OpenSiteFileGroup<CLOCKINGINDEXEDDATAFILE>(sitePath, kRecurringFiles, TRUE, [&] {
        return new CLOCKINGINDEXEDDATAFILE(sitePath, kRecurringFilesLockByte, InSite(sitePath, "wgrecur.k1").c_str(),
                                           kRecurringKeyLength, 1, InSite(sitePath, "wgrecur.fil").c_str(),
                                           sizeof(WGRECURRINGAPPT), TRUE, 0);
    });
}

void CLOSERECURAPPTFILES(CLOCKINGINDEXEDDATAFILE* files) { delete files; }

BOOL SaveRecurringAppt(const char* sitePath, WGRECURRINGAPPT* record) {
    if (!record) return FALSE;
    RecurringFiles files(OPENRECURAPPTFILES(sitePath));
    if (!files) return FALSE;
    // This and the key are made from the caller's own record, so its state is 0 afterwards even
    // when the add fails.
    record->host.state = 0;
    char key[kKeyBufferSize];
    record->GETKEY(key);
    LONG recordNumber = 0;
    return files->AddRecord(&recordNumber, record, key) == ACCESS_OK ? TRUE : FALSE;
}

BOOL DeleteMemberRecurringAppts(const char* sitePath, const char* member) {
    if (!member) return FALSE;
    RecurringFiles files(OPENRECURAPPTFILES(sitePath));
    if (!files) return FALSE;
    const std::string prefix = PaddedName(member);
    // The notes file is opened at the first note to delete, and only tried once.
    std::unique_ptr<CLockingMemoFile> memo;
    bool memoTried = false;
    char key[kKeyBufferSize];
    LONG recordNumber = 0;
    // Each round deletes the key it found, so a new search from the bare name finds the next one.
    // Three records take four searches, the last of which ends the loop.
    while (FindFirstOfMember(*files, prefix, key, &recordNumber)) {
        WGRECURRINGAPPT stored;
        if (access_read_record(files->DataHandle(), recordNumber, &stored) != ACCESS_OK) return FALSE;
        // A failure stops the loop here, and the records deleted in earlier rounds stay deleted.
        if (files->DeleteRecord(&recordNumber, key) != ACCESS_OK) return FALSE;
        if (stored.host.noteId == kNoSiteNote) continue;
        if (!memoTried) {
            memo.reset(OpenMemoFile(sitePath));
            memoTried = true;
        }
        // When the notes file did not open, the record is gone all the same and its note stays in
        // the file.
        if (memo) kvapi_delete_memo(0, memo->MemoHandle1(), memo->MemoHandle2(), stored.host.noteId);
    }
    return TRUE;
}

int ExpandRecurringAppts(int /*workgroupIndex*/, const char* member, LONG date,
                         std::vector<WGAPPOINTMENT*>& appointments) {
    const std::string sitePath = SitePathText();
    if (sitePath.empty() || !member) return static_cast<int>(appointments.size());
    RecurringFiles files(OPENRECURAPPTFILES(sitePath.c_str()));
    if (!files) return static_cast<int>(appointments.size());
    const std::string prefix = PaddedName(member);
    char key[kKeyBufferSize];
    LONG recordNumber = 0;
    // The compare in the condition ends the walk at the first key of another member, because
    // access_next_key goes on through the whole key file.
    for (bool found = FindFirstOfMember(*files, prefix, key, &recordNumber);
         found && std::strncmp(key, prefix.c_str(), prefix.size()) == 0;
         found = access_next_key(files->KeyHandle(), &recordNumber, key) == ACCESS_OK) {
        WGRECURRINGAPPT stored;
        if (access_read_record(files->DataHandle(), recordNumber, &stored) != ACCESS_OK) break;
        // An entry that the array already holds for this pattern wins over a new one, so the
        // pattern does not show twice on the day.
        if (!kvapi_occurs_on_day(date, &stored.host) || HasRecurringId(appointments, stored.host.id)) continue;
        auto entry = std::make_unique<WGAPPOINTMENT>();
        stored.TOWGAPPOINTMENT(entry.get(), date);
        appointments.push_back(entry.release());
    }
    return static_cast<int>(appointments.size());
}
