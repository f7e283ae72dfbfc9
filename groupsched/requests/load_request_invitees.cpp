#include "groupsched/requests/load_request_invitees.h"

#include <memory>

#include "groupsched/data/appointments/appointment_files.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/requests/record_under_key.h"
#include "groupsched/requests/request_files.h"
#include "groupsched/requests/request_key_walk.h"
#include "groupsched/data/records/request_keys.h"
#include "groupsched/requests/same_request.h"
#include "host/kvapi.h"

namespace {

constexpr int kDraftWorkgroup = 0;
constexpr int kWorkgroupNameSize = 64;

void ListWorkgroups(CComboBox& workgroups) {
    for (int index = 0; index < GetWorkgroupCount(); ++index) {
        char name[kWorkgroupNameSize] = {};
        GetWorkgroupSetting(index, nullptr, 0, name, sizeof name);
        workgroups.AddString(name);
    }
}

void CopyMakerFields(const WGREQUEST& record, WGREQUEST& request) {
    if (record.maker[0] != '\0') SetField(request.maker, FieldText(record.maker).c_str());
    SetField(request.makerAddress, FieldText(record.makerAddress).c_str());
    request.accessLevel = record.accessLevel;
    request.attendance = record.attendance;
    request.action = record.action;
    request.status = record.status;
    request.inviteeListId = record.inviteeListId;
}

// The memo's text with the length the memo has.
void LoadNotes(LONG noteId, CRequestDraft& draft) {
    std::unique_ptr<CLockingMemoFile> memo(OpenMemoFileForWorkgroup(kDraftWorkgroup));
    if (!memo) return;
    LONG length = 0;
    HGLOBAL block = kvapi_read_memo(0, memo->MemoHandle1(), noteId, &length);
    if (block && length > 0) {
        draft.SetNotes(block, length);
    } else if (block) {
        GlobalFree(block);
    }
}

void AddInvitee(const WGREQUEST& record, LONG recordNumber, CListBox* list, CRequestDraft& draft) {
    const std::string name = record.appointment.Member();
    if (list) {
        int item = list->AddString(name.c_str());
        if (item >= 0) list->SetItemData(item, static_cast<DWORD_PTR>(record.status));
    }
    draft.Invitees()->Add(new SInvitee(name.c_str(), kDraftWorkgroup, record.attendance, recordNumber));
}

}  // namespace

void LoadRequestInvitees(CComboBox* workgroups, CListBox* list, CRequestDraft* draft) {
    if (workgroups) ListWorkgroups(*workgroups);
    if (!draft || !draft->Request()) return;
    std::unique_ptr<CREQUESTFILES> files(OpenRequestFilesForWorkgroup(kDraftWorkgroup));
    if (!files) return;
    WGREQUEST& request = *draft->Request();
    // Requests of one maker at one day and slot share their keys; the request number tells them apart.
    WGREQUEST found;
    const WORD inviteeIndex = files->InviteeIndex()->KeyHandle();
    const LONG foundNumber = FindRecordUnderKey(inviteeIndex, kInviteeKeyLength, InviteeKey(request), [&](LONG number) {
        return files->ReadRequest(number, &found) && SameRequest(found, request);
    });
    if (foundNumber == 0) return;
    CopyMakerFields(found, request);
    RequestKeyWalk walk(files->MakerIndex()->KeyHandle(), MakerKeyPrefix(found), kMakerKeyLength);
    for (bool more = walk.First(); more; more = walk.Next()) {
        WGREQUEST record;
        if (!files->ReadRequest(walk.RecordNumber(), &record) || !SameRequest(record, request)) {
            continue;
        }
        if (!draft->Notes() && record.appointment.noteId != kNoSiteNote) LoadNotes(record.appointment.noteId, *draft);
        if (record.action != kActionDelete) AddInvitee(record, walk.RecordNumber(), list, *draft);
    }
}
