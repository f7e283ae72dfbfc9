#include "groupsched/requests/send_request.h"

#include <memory>

#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/records/site_keys.h"
#include "groupsched/requests/invitee_list_text.h"
#include "groupsched/requests/record_under_key.h"
#include "groupsched/requests/request_files.h"
#include "groupsched/data/records/request_keys.h"
#include "groupsched/requests/same_request.h"
#include "groupsched/requests/send_request_by_mail.h"
#include "host/access.h"

namespace {

// The draft's first member invitee, null when it has none.
const SInvitee* FirstMemberInvitee(const CRequestDraft& draft) {
    const CPtrArray& invitees = *draft.Invitees();
    for (int index = 0; index < invitees.GetSize(); ++index) {
        if (CRequestDraft::InviteeAt(invitees, index)->IsMember()) return CRequestDraft::InviteeAt(invitees, index);
    }
    return nullptr;
}

// Moves the request's outbox entry to the key of its changed fields; false when the entry is not
// there (or the list does not open), and then nothing was changed.
bool MoveOutboxEntry(LONG day, SHORT startSlot, SHORT length, const CString* description, CRequestDraft& draft) {
    WGREQUEST& request = *draft.Request();
    std::unique_ptr<CIndexedDataFile> outbox(OpenOutboxList());
    if (!outbox || !outbox->HandlesOpen()) return false;
    // Requests with the same day, slot and description share the key; the request number tells
    // them apart.
    const std::string oldKey = OutboxKey(request);
    const LONG recordNumber = FindRecordUnderKey(outbox->KeyHandle(), kOutboxKeyLength, oldKey, [&](LONG number) {
        WGREQUEST entry;
        return access_read_record(outbox->DataHandle(), number, &entry) == ACCESS_OK &&
               static_cast<DWORD>(entry.appointment.state) != ACCESS_TOMBSTONE &&
               SameRequest(entry, request);
    });
    if (recordNumber == 0) return false;
    char key[kOutboxKeyLength + 1];
    LONG number = recordNumber;
    CopyKey(oldKey, key, sizeof key);
    access_delete_key(outbox->KeyHandle(), &number, key);

    request.appointment.date = day;
    request.appointment.startSlot = startSlot;
    request.appointment.length = length;
    request.action = kActionChange;
    request.status = kStatusNew;
    if (description && !description->IsEmpty()) SetField(request.appointment.description, *description);
    // The entry names an invitee whose record the send puts under the new day and slot, so that
    // the next edit finds the request again even when the invitee it named was removed.
    if (const SInvitee* invitee = FirstMemberInvitee(draft)) {
        SetField(request.appointment.member, FieldText(invitee->name).c_str());
    }

    access_rewrite_record(outbox->DataHandle(), recordNumber, &request);
    CopyKey(OutboxKey(request), key, sizeof key);
    access_add_key(outbox->KeyHandle(), &number, key);
    return true;
}

}  // namespace

BOOL SendRequest(LONG day, SHORT startSlot, SHORT length, BOOL sendInviteeList, CString* description,
                 CRequestDraft* draft) {
    if (!draft || !draft->Request()) return FALSE;
    // Busy request files (their opener says so) send nothing and keep the outbox entry as it is.
    if (!std::unique_ptr<CREQUESTFILES>(OpenRequestFilesForWorkgroup(0))) return FALSE;
    CancelRemovedInvitees(draft);
    if (!MoveOutboxEntry(day, startSlot, length, description, *draft)) return FALSE;
    HGLOBAL list = nullptr;
    LONG listLength = 0;
    if (sendInviteeList) BuildInviteeListText(&list, &listLength, draft);
    const CPtrArray& invitees = *draft->Invitees();
    for (int index = invitees.GetUpperBound(); index >= 0; --index) {
        SInvitee* invitee = CRequestDraft::InviteeAt(invitees, index);
        // A change is not reported when its mail fails.
        if (invitee->IsMember())
            DeliverRequestToMember(invitee, list, listLength, draft);
        else
            SendRequestByMail(draft->Request(), invitee, draft->Notes(), draft->NotesLength(), list, listLength);
    }
    if (list) GlobalFree(list);
    return TRUE;
}
