#include "groupsched/requests/store_request.h"

#include <memory>

#include "groupsched/data/appointments/appointment_files.h"
#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/members/new_request_flag.h"
#include "groupsched/data/publishing/offline_logs.h"
#include "groupsched/data/publishing/wg_log_record.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/requests/request_files.h"
#include "groupsched/requests/request_tag.h"
#include "host/access.h"
#include "host/kvapi.h"
#include "win/layer.h"

namespace {

bool HasText(HGLOBAL block, LONG length) { return block && length > 0; }

// The block as a new memo of the open site notes file; -1 when there is nothing to write or the
// file is not open.
LONG WriteSiteMemo(CLockingMemoFile* memo, HGLOBAL block, LONG length) {
    if (!memo || !HasText(block, length)) return kNoSiteNote;
    return kvapi_write_memo(0, memo->MemoHandle1(), memo->MemoHandle2(), block, length);
}

// The block as a new note of the host's notes file; 0 for none.
LONG StoreHostNote(HGLOBAL block, LONG length) {
    if (!HasText(block, length)) return 0;
    WORD db = HostNotesDatabase();
    LONG id = 0;
    WORD notesFile = access_host_file_by_name(db, "memo fil", 0);
    if (!kvapi_store_note(db, block, 0, 0, length, &id, notesFile, 0, 0)) return 0;
    return id;
}

}  // namespace

SHORT StoreRequest(int workgroupIndex, WGREQUEST* request, HGLOBAL notes, LONG notesLength, HGLOBAL list,
                   LONG listLength, SHORT raiseFlag) {
    if (!request || request->appointment.requestNumber == kNoRequestNumber) return 0;
    if (!teamcal::IsLoggedIn()) {
        return LogRequestOffline(workgroupIndex, request, notes, notesLength, list, listLength, raiseFlag);
    }
    std::unique_ptr<CREQUESTFILES> files(OpenRequestFilesForWorkgroup(workgroupIndex));
    if (!files) return 0;
    {
        std::unique_ptr<CLockingMemoFile> memo;
        if (HasText(list, listLength) || HasText(notes, notesLength)) memo.reset(OpenMemoFileForWorkgroup(workgroupIndex));
        request->inviteeListId = WriteSiteMemo(memo.get(), list, listLength);
        request->appointment.noteId = WriteSiteMemo(memo.get(), notes, notesLength);
    }
    TagRequestForInvitee(*request);
    files->AddRequest(*request);
    files.reset();
    if (raiseFlag) RaiseNewRequestFlag(workgroupIndex, request->appointment.Member());
    return 1;
}

SHORT ReplaceRequest(int workgroupIndex, const WGREQUEST* oldRequest, WGREQUEST* request, HGLOBAL notes,
                     LONG notesLength, HGLOBAL list, LONG listLength, SHORT raiseFlag) {
    DeleteRequestRecord(workgroupIndex, oldRequest);
    return StoreRequest(workgroupIndex, request, notes, notesLength, list, listLength, raiseFlag);
}

SHORT LogRequestOffline(int workgroupIndex, const WGREQUEST* request, HGLOBAL notes, LONG notesLength,
                        HGLOBAL list, LONG listLength, SHORT raiseFlag) {
    if (!request) return 0;
    std::unique_ptr<CIndexedDataFile> log(OpenRequestLog());
    if (!log) return 0;
    char workgroup[sizeof WGREQLOGRECORD::workgroup + 1] = {};
    GetWorkgroupSetting(workgroupIndex, nullptr, 0, workgroup, sizeof workgroup);
    WGREQLOGRECORD record(request, workgroup, raiseFlag ? 1 : 0, static_cast<LONG>(layer::NowMs() / 1000));
    record.request.appointment.noteId = StoreHostNote(notes, notesLength);
    record.request.inviteeListId = StoreHostNote(list, listLength);
    char key[kLogKeyLength + 1];
    LogKey(record.workgroup, record.time, key);
    LONG recordNumber = 0;
    return log->AddRecord(&recordNumber, &record, key) == ACCESS_OK ? 1 : 0;
}
