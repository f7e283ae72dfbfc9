/*
 * Stores the members' entries in the site's appointment file and carries their notes between host
 * and site. Keys begin with the padded member name and the day, so a member, or one of his days,
 * is a run of neighbouring keys: loading and range deletion search for its start and step on until
 * the prefix or date no longer fits. The smart pointers close the files on every way out. Where
 * both are needed, the appointment files are opened before the notes file; keep that order, since
 * two users who take the locks in opposite order could wait for each other.
 */
#include "groupsched/data/appointments/workgroup_appointments.h"

#include <cstring>
#include <memory>
#include <string>

#include "groupsched/data/appointments/appointment_files.h"
#include "groupsched/data/publishing/offline_logs.h"
#include "groupsched/data/records/site_keys.h"
#include "groupsched/data/records/site_path_text.h"
#include "groupsched/data/state/module_state.h"
#include "host/access.h"
#include "host/kvapi.h"

namespace {

struct CloseAppointmentFiles {
    void operator()(CLOCKINGINDEXEDDATAFILE* files) const { CLOSEAPPOINTMENTFILES(files); }
};
using AppointmentFiles = std::unique_ptr<CLOCKINGINDEXEDDATAFILE, CloseAppointmentFiles>;
using MemoFile = std::unique_ptr<CLockingMemoFile>;

constexpr std::size_t kKeyBufferSize = kAppointmentKeyLength + 1;

AppointmentFiles OpenForWorkgroup(int workgroupIndex) {
    return AppointmentFiles(OpenAppointmentFilesForWorkgroup(workgroupIndex));
}

bool StartsWith(const char* key, const std::string& prefix) {
    return std::strncmp(key, prefix.c_str(), prefix.size()) == 0;
}

// Sets the state in the caller's record and builds the key from it, so every key field must be
// filled in before the call.
bool AddEntry(CLOCKINGINDEXEDDATAFILE& files, WGAPPOINTMENT& appointment) {
    appointment.state = 0;
    char key[kKeyBufferSize];
    appointment.GETKEY(key);
    LONG recordNumber = 0;
    return files.AddRecord(&recordNumber, &appointment, key) == ACCESS_OK;
}

void DeleteSiteNote(CLockingMemoFile* memo, LONG noteId) {
    if (memo && noteId != kNoSiteNote) kvapi_delete_memo(0, memo->MemoHandle1(), memo->MemoHandle2(), noteId);
}

WORD HostNotesFile() { return access_host_file_by_name(HostNotesDatabase(), "memo fil", 0); }

}  // namespace

BOOL SaveWorkgroupAppointment(int workgroupIndex, WGAPPOINTMENT* appointment) {
    // The day is checked before the offline branch, so an entry whose day the keys cannot hold
    // does not get into the log either.
    if (!appointment || !IsSiteDay(appointment->date)) return FALSE;
    if (!teamcal::IsLoggedIn()) return LogAppointmentOffline(appointment, workgroupIndex, kLogActionAdd) != 0;
    AppointmentFiles files = OpenForWorkgroup(workgroupIndex);
    if (!files) return FALSE;
    return AddEntry(*files, *appointment) ? TRUE : FALSE;
}

BOOL AddHostAppointments(int workgroupIndex, const char* member, const TAGAPPOINTSTRUCT* records, int count) {
    AppointmentFiles files = OpenForWorkgroup(workgroupIndex);
    if (!files) return FALSE;
    for (int i = 0; records && i < count; ++i) {
        // Records with another state or with a day outside the keys' range are passed over without
        // an error.
        if (records[i].state != 0 || !IsSiteDay(records[i].date)) continue;
        WGAPPOINTMENT appointment(records[i], member);
        // The two sides mark a missing note differently, the host with 0 and the site with
        // kNoSiteNote, so 0 is tested here. The notes file is opened and closed again for each
        // note, while the appointment files stay open.
        if (records[i].noteId != 0) appointment.noteId = CopyNoteToWorkgroup(records[i].noteId, workgroupIndex);
        AddEntry(*files, appointment);
    }
    return TRUE;
}

BOOL DeleteWorkgroupAppointment(int workgroupIndex, const WGAPPOINTMENT* appointment) {
    if (!appointment) return FALSE;
    AppointmentFiles files = OpenForWorkgroup(workgroupIndex);
    if (!files) return FALSE;
    char key[kKeyBufferSize];
    appointment->GETKEY(key);
    char found[kKeyBufferSize] = {};
    LONG recordNumber = 0;
    // Several entries can share one key, so the walk steps through the equal keys until host id
    // and request number match as well.
    for (int result = access_find_key(files->KeyHandle(), &recordNumber, key); result == ACCESS_OK;
         result = access_next_key(files->KeyHandle(), &recordNumber, found)) {
        // The first search does not fill found, so it is still empty on the first pass and the
        // compare is skipped; from the second pass on, a different key ends the walk.
        if (found[0] != '\0' && std::strcmp(found, key) != 0) break;
        WGAPPOINTMENT stored;
        if (access_read_record(files->DataHandle(), recordNumber, &stored) != ACCESS_OK) break;
        if (stored.hostId != appointment->hostId || stored.requestNumber != appointment->requestNumber) continue;
        if (files->DeleteRecord(&recordNumber, key) != ACCESS_OK) return FALSE;
        // A group appointment's note belongs to its request too, which copies it to the host.
        if (!stored.IsGroupAppointment() && stored.noteId != kNoSiteNote) {
            MemoFile memo(OpenMemoFileForWorkgroup(workgroupIndex));
            DeleteSiteNote(memo.get(), stored.noteId);
        }
        // At most one entry goes per call, even if a second one would match.
        return TRUE;
    }
    return FALSE;
}

void DeleteMemberAppointments(const char* sitePath, const char* member, LONG firstDate, LONG lastDate,
                              BOOL includeGroup) {
    if (!member) return;
    AppointmentFiles files(OPENAPPOINTMENTFILES(sitePath));
    if (!files) return;
    MemoFile memo(OpenMemoFile(sitePath));
    // Without the notes file nothing is deleted at all, so that no entry goes while its note stays
    // behind.
    if (!memo) return;
    // A last date before the first means one day: 500 to 0 deletes day 500 only.
    if (lastDate < firstDate) lastDate = firstDate;
    std::string memberPart = PaddedName(member);
    char key[kKeyBufferSize];
    // The search starts at the first day, but the walk below compares only the member part, so
    // that it can cross from one day to the next. A negative first date starts at day 0.
    CopyKey(AppointmentDayPrefix(member, firstDate < 0 ? 0 : firstDate), key, sizeof key);
    LONG recordNumber = 0;
    // The key file's cursor stays right after a deleted entry, so the walk goes on from there.
    for (int result = access_find_key_at_or_after(files->KeyHandle(), &recordNumber, key);
         result == ACCESS_OK && StartsWith(key, memberPart);
         result = access_next_key(files->KeyHandle(), &recordNumber, key)) {
        WGAPPOINTMENT stored;
        if (access_read_record(files->DataHandle(), recordNumber, &stored) != ACCESS_OK) return;
        // Within a member the keys run by day, so the first entry past the last date ends the
        // work.
        if (stored.date > lastDate) return;
        if (stored.IsGroupAppointment() && includeGroup != 1) continue;
        if (files->DeleteRecord(&recordNumber, key) != ACCESS_OK) return;
        DeleteSiteNote(memo.get(), stored.noteId);
    }
}

int LoadMemberAppointments(int workgroupIndex, const char* member, LONG date,
                           std::vector<WGAPPOINTMENT*>& appointments) {
    AppointmentFiles files = OpenForWorkgroup(workgroupIndex);
    // Entries already in the array are left alone, and the result counts them too.
    if (!files || !member) return static_cast<int>(appointments.size());
    std::string prefix = AppointmentDayPrefix(member, date);
    char key[kKeyBufferSize];
    CopyKey(prefix, key, sizeof key);
    LONG recordNumber = 0;
    // Here the prefix includes the day, so the walk stops at the member's next day as well as at
    // the next member.
    for (int result = access_find_key_at_or_after(files->KeyHandle(), &recordNumber, key);
         result == ACCESS_OK && StartsWith(key, prefix);
         result = access_next_key(files->KeyHandle(), &recordNumber, key)) {
        auto appointment = std::make_unique<WGAPPOINTMENT>();
        if (access_read_record(files->DataHandle(), recordNumber, appointment.get()) != ACCESS_OK) break;
        appointments.push_back(appointment.release());
    }
    return static_cast<int>(appointments.size());
}

LONG CopyNoteToWorkgroup(LONG hostNoteId, int workgroupIndex) {
    if (hostNoteId == 0) return kNoSiteNote;
    LONG length = 0;
    // The loaded block belongs to this function, which frees it below whether or not the notes
    // file opens. The host's note is read first, so the site's lock is not held meanwhile.
    HGLOBAL block = kvapi_load_note(HostNotesDatabase(), HostNotesFile(), hostNoteId, &length);
    if (!block) return kNoSiteNote;
    LONG id = kNoSiteNote;
    if (MemoFile memo{OpenMemoFileForWorkgroup(workgroupIndex)}) {
        id = kvapi_write_memo(0, memo->MemoHandle1(), memo->MemoHandle2(), block, length);
    }
    GlobalFree(block);
    return id;
}

LONG CopyNoteFromWorkgroup(int workgroupIndex, LONG noteId) {
    HGLOBAL block = nullptr;
    LONG length = 0;
    {
        // The scope closes the notes file, and so gives up its lock, before the host stores the
        // note; the block in memory is all that is needed by then.
        MemoFile memo(OpenMemoFileForWorkgroup(workgroupIndex));
        if (!memo) return 0;
        block = kvapi_read_memo(0, memo->MemoHandle1(), noteId, &length);
    }
    if (!block) return 0;
    LONG id = 0;
    // A failed store may have left something in id, so it is set back to 0, the value for no note.
    if (!kvapi_store_note(HostNotesDatabase(), block, 0, 0, length, &id, HostNotesFile(), 0, 0)) id = 0;
    GlobalFree(block);
    return id;
}
