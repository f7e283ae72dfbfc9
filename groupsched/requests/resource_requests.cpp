/*
 * Settles the requests for the resources the user owns, holding the site lock throughout.
 * ProcessResourceRequests first goes through the resources, clearing flags and noting names, and
 * then hands the names one by one to ProcessRequestsForResource. That walks the request file by
 * invitee and sends new requests, by their action, to booking, moving or cancelling. The outcome
 * is then written back to the record, or the record is deleted.
 */
#include "groupsched/requests/resource_requests.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "groupsched/data/members/owned_resource_iterator.h"
#include "groupsched/data/records/site_keys.h"
#include "groupsched/data/site/site_lock.h"
#include "groupsched/requests/request_files.h"
#include "groupsched/requests/request_key_walk.h"
#include "groupsched/data/records/request_keys.h"
#include "groupsched/requests/request_panes.h"
#include "groupsched/requests/resource_request_booking.h"
#include "host/access.h"

namespace {

constexpr int kResourceNameLimit = 31;

struct NotedResource {
    short workgroupIndex;
    std::string name;
};

}  // namespace

SHORT HasPendingResourceRequests() {
    if (!BEGINSITELOCK(FALSE, FALSE, nullptr, nullptr)) return 0;
    bool pending = false;
    {
        // The inner block ends the iterator's life before the lock is given up. The loop stops at
        // the first flag found, as one is enough.
        COwnedResourceIterator owned(TRUE);
        for (WGMEMBER* resource = owned.Next(); resource && !pending; resource = owned.Next())
            pending = resource->newRequests != 0;
    }
    ENDSITELOCK();
    return pending ? 1 : 0;
}

SHORT ProcessResourceRequests() {
    if (!BEGINSITELOCK(FALSE, FALSE, nullptr, nullptr)) return 0;
    bool flagged = false;
    std::vector<NotedResource> noted;
    {
        // Names are only collected here; the requests are processed after this block, when the
        // iterator is gone.
        COwnedResourceIterator owned(TRUE);
        for (WGMEMBER* resource = owned.Next(); resource; resource = owned.Next()) {
            if (resource->newRequests != 0) {
                flagged = true;
                resource->newRequests = 0;
                // Clearing the flag in memory is not enough: the record has to be written back
                // under its own number, or the flag would be found set again next time.
                access_rewrite_record(owned.Files()->Members()->DataHandle(), owned.RecordNumber(), resource);
            }
            // Noted with or without a flag, so that requests already seen, or still waiting for
            // the owner's answer, are listed again too. The name is a copy because it is used
            // after the iterator has ended.
            noted.push_back({0, resource->Name().substr(0, kResourceNameLimit)});
        }
    }
    for (auto it = noted.rbegin(); it != noted.rend(); ++it) ProcessRequestsForResource(it->workgroupIndex, it->name.c_str());
    ENDSITELOCK();
    return flagged ? 1 : 0;
}

void ProcessRequestsForResource(short workgroupIndex, const char* resource) {
    if (!resource) return;
    std::unique_ptr<CREQUESTFILES> files(OpenRequestFilesForWorkgroup(workgroupIndex));
    if (!files) return;
    // The key is the padded name at full key length, so a walk for "Room 1" does not take in the
    // requests of "Room 10".
    RequestKeyWalk walk(files->InviteeIndex()->KeyHandle(), PaddedName(resource), kInviteeKeyLength);
    for (bool found = walk.First(); found;) {
        const LONG recordNumber = walk.RecordNumber();
        WGREQUEST request;
        // A record that cannot be read is passed over, and the walk goes on with the next.
        if (!files->ReadRequest(recordNumber, &request)) {
            found = walk.Next();
            continue;
        }
        // Already handled once, so it is only listed again and not booked.
        if (request.status == kStatusSeen) {
            if (auto* panes = teamcal::ModuleRequestPanes())
                panes->AddInboxItem(WGINBOXITEM(&request, workgroupIndex, recordNumber));
        } else if (request.status == kStatusNew && request.action == kActionDelete) {
            // Cancelling gets the request through a pointer it may write to, while both deletions
            // below are given the record as it was read from the file.
            const WGREQUEST stored(&request);
            CancelResourceForRequest(resource, &request, workgroupIndex);
            files->DeleteRequest(recordNumber, stored);
            DeleteRequestMemos(workgroupIndex, stored);
            // The entry the walk stood on has been deleted, so the walk goes on from its key and
            // record number and not by a plain step.
            found = walk.After(walk.Key(), recordNumber);
            continue;
        } else if (request.status == kStatusNew && (request.action == kActionNew || request.action == kActionChange)) {
            // Set before the booking is made, so that the booking and the rewritten record both
            // carry these values.
            request.appointment.kind = kGroupAppointmentKind;
            request.appointment.requested = 0;
            if (request.action == kActionNew)
                BookResourceForRequest(resource, &request, workgroupIndex, recordNumber);
            else
                RescheduleResourceForRequest(resource, &request, workgroupIndex, recordNumber);
            // Saves the host id, status and access level that the calls above may have set. A
            // request merely waiting for the owner keeps its new status, so the next pass tries it
            // again.
            files->RewriteRequest(recordNumber, request);
        }
        found = walk.Next();
    }
}
