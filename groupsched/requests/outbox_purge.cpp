#include "groupsched/requests/outbox_purge.h"

#include <memory>

#include "groupsched/data/records/site_keys.h"
#include "groupsched/data/state/host_handles.h"
#include "groupsched/requests/request_files.h"
#include "groupsched/requests/request_key_walk.h"
#include "groupsched/data/records/request_keys.h"
#include "groupsched/requests/withdraw_request.h"
#include "host/access.h"

namespace {

// A live outbox record: read, and not a deleted one.
bool ReadSentRequest(CIndexedDataFile& outbox, LONG recordNumber, WGREQUEST* request) {
    return access_read_record(outbox.DataHandle(), recordNumber, request) == ACCESS_OK &&
           request->appointment.state == 0;
}

bool DropKey(CIndexedDataFile& outbox, const std::string& key, LONG recordNumber) {
    char buffer[kOutboxKeyLength + 1];
    CopyKey(key, buffer, sizeof buffer);
    return access_delete_key(outbox.KeyHandle(), &recordNumber, buffer) == ACCESS_OK;
}

}  // namespace

void PurgeOldOutboxEntries(int days) {
    std::unique_ptr<CIndexedDataFile> outbox(OpenOutboxList());
    if (!outbox || !outbox->HandlesOpen()) return;
    const LONG limit = GetHostDate() - days;
    RequestKeyWalk walk(outbox->KeyHandle(), "", kOutboxKeyLength);
    // Each removal starts the walk again from the first key; an entry that stays is stepped over.
    for (bool found = walk.First(); found && walk.RecordNumber() != 0;) {
        WGREQUEST sent;
        if (!ReadSentRequest(*outbox, walk.RecordNumber(), &sent)) {
            found = DropKey(*outbox, walk.Key(), walk.RecordNumber()) ? walk.First() : walk.Next();
            continue;
        }
        // The keys run by day: every later entry is newer still.
        if (days != 0 && sent.appointment.date > limit) break;
        // The withdrawal opens the outbox list itself and deletes the entry there.
        found = WithdrawRequest(&sent, FALSE) ? walk.First() : walk.Next();
    }
}
