#include "groupsched/requests/withdraw_request.h"

#include <memory>
#include <string>

#include "groupsched/data/members/member_files.h"
#include "groupsched/data/members/new_request_flag.h"
#include "groupsched/data/records/site_keys.h"
#include "groupsched/data/site/site_lock.h"
#include "groupsched/requests/request_files.h"
#include "groupsched/requests/request_key_walk.h"
#include "groupsched/data/records/request_keys.h"
#include "groupsched/requests/request_tag.h"
#include "groupsched/requests/same_request.h"
#include "host/access.h"

namespace {

constexpr int kWorkgroup = 0;

// False when the member or request files did not open (their opener has said they are busy):
// then nothing was changed.
bool WithdrawSiteRecords(const WGREQUEST& request, bool notifyInvitees) {
    std::unique_ptr<CWGMEMBERFILES> members(OpenMemberFilesForWorkgroup(kWorkgroup, TRUE));
    if (!members) return false;
    std::unique_ptr<CREQUESTFILES> files(OpenRequestFilesForWorkgroup(kWorkgroup));
    if (!files) return false;
    RequestKeyWalk walk(files->MakerIndex()->KeyHandle(), MakerKeyPrefix(request), kMakerKeyLength);
    for (bool found = walk.First(); found;) {
        WGREQUEST stored;
        if (!files->ReadRequest(walk.RecordNumber(), &stored) || !SameRequest(stored, request)) {
            found = walk.Next();
            continue;
        }
        if (notifyInvitees) {
            stored.action = kActionDelete;
            stored.status = kStatusNew;
            // The tag covers the action.
            TagRequestForInvitee(stored);
            files->RewriteRequest(walk.RecordNumber(), stored);
            RaiseNewRequestFlag(*members, stored.appointment.Member());
            found = walk.Next();
        } else {
            DeleteRequestMemos(kWorkgroup, stored);
            files->DeleteRequest(walk.RecordNumber(), stored);
            found = walk.After(walk.Key(), walk.RecordNumber());
        }
    }
    return true;
}

// Deletes the outbox entry of the request: same day, start slot, description and request number.
bool RemoveOutboxEntry(const WGREQUEST& request) {
    std::unique_ptr<CIndexedDataFile> outbox(OpenOutboxList());
    if (!outbox) return false;
    RequestKeyWalk walk(outbox->KeyHandle(), OutboxKey(request), kOutboxKeyLength);
    for (bool found = walk.First(); found && walk.Key() == OutboxKey(request); found = walk.Next()) {
        WGREQUEST sent;
        LONG recordNumber = walk.RecordNumber();
        if (access_read_record(outbox->DataHandle(), recordNumber, &sent) != ACCESS_OK ||
            !SameRequest(sent, request)) {
            continue;
        }
        char key[kOutboxKeyLength + 1];
        CopyKey(walk.Key(), key, sizeof key);
        outbox->DeleteRecord(&recordNumber, key);
        return true;
    }
    return false;
}

}  // namespace

SHORT WithdrawRequest(const WGREQUEST* request, SHORT notifyInvitees) {
    if (!request) return 0;
    if (!BEGINSITELOCK(FALSE, FALSE, nullptr, nullptr)) return 0;
    const bool withdrawn = WithdrawSiteRecords(*request, notifyInvitees != 0);
    ENDSITELOCK();
    // The entry stays while the site's records could not be reached, so that the organiser can
    // try again.
    return withdrawn && RemoveOutboxEntry(*request) ? 1 : 0;
}
