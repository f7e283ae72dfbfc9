#include "groupsched/requests/update_requests.h"

#include <memory>
#include <string>
#include <utility>

#include "groupsched/data/members/new_request_flag.h"
#include "groupsched/data/records/site_keys.h"
#include "groupsched/requests/process_request.h"
#include "groupsched/requests/request_files.h"
#include "groupsched/requests/request_key_walk.h"
#include "groupsched/data/records/request_keys.h"
#include "groupsched/requests/request_origin.h"
#include "groupsched/requests/request_panes.h"
#include "groupsched/data/site/site_lock.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "win/windows.h"

namespace {

constexpr int kWorkgroup = 0;

bool IsOpen(const WGREQUEST& request) {
    return request.status == kStatusNew || request.status == kStatusSeen;
}

// The walk over the user's records in the invitee index. The processing operations open the
// request files themselves, and a second opener waits for the first even in this process, so
// the files are closed around each of them and opened again afterwards.
class UserRequestWalk {
public:
    explicit UserRequestWalk(std::string user) : m_user(std::move(user)) {}

    // False when the files could not be opened again between two records: the remaining records
    // wait for the next update.
    bool Run() {
        if (!Open()) return true;
        for (bool found = m_walk->First(); found;) {
            LONG recordNumber = m_walk->RecordNumber();
            std::string key = m_walk->Key();
            WGREQUEST stored;
            if (!m_files->ReadRequest(recordNumber, &stored) || !IsOpen(stored)) {
                found = m_walk->Next();
                continue;
            }
            WGINBOXITEM item(&stored, kWorkgroup, recordNumber);
            item.request.appointment.kind = kGroupAppointmentKind;
            item.request.appointment.requested = 0;
            if ((stored.action == kActionChange || stored.action == kActionDelete) &&
                !MayActOnChangeOrDeletion(stored)) {
                // Not acted on: it goes from the site unread.
                DeleteSiteRecord(stored, recordNumber);
                found = m_walk->After(key, recordNumber);
                continue;
            }
            switch (stored.action) {
            case kActionNew:
            case kActionChange:
                if (!Apply(item)) return false;
                break;
            case kActionDelete:
                if (!Remove(item, stored)) return false;
                break;
            default:
                OutputDebugString("Unrecognized action for request in CTeamCalWin.UpdateRequests!");
                found = m_walk->Next();
                continue;
            }
            found = m_walk->After(key, recordNumber);
        }
        return true;
    }

private:
    bool Open() {
        m_walk.reset();
        m_files.reset(OpenRequestFilesForWorkgroup(kWorkgroup));
        if (!m_files) return false;
        m_walk = std::make_unique<RequestKeyWalk>(m_files->InviteeIndex()->KeyHandle(), PaddedName(m_user),
                                                  kInviteeKeyLength);
        return true;
    }
    void Close() {
        m_walk.reset();
        m_files.reset();
    }

    bool Apply(WGINBOXITEM& item) {
        Close();
        SHORT applied = item.request.action == kActionNew ? ProcessNewRequest(&item, nullptr)
                                                          : ProcessChangedRequest(&item, nullptr);
        if (applied == 1) item.request.status = kStatusConfirmed;
        if (!Open()) return false;
        m_files->RewriteRequest(item.recordNumber, item.request);
        return true;
    }

    bool Remove(WGINBOXITEM& item, const WGREQUEST& stored) {
        Close();
        const bool done = ProcessDeletedRequest(&item) == 1;
        if (!Open()) return false;
        if (done) DeleteSiteRecord(stored, item.recordNumber);
        return true;
    }

    void DeleteSiteRecord(const WGREQUEST& stored, LONG recordNumber) {
        m_files->DeleteRequest(recordNumber, stored);
        DeleteRequestMemos(kWorkgroup, stored);
    }

    std::string m_user;
    std::unique_ptr<CREQUESTFILES> m_files;
    std::unique_ptr<RequestKeyWalk> m_walk;
};

}  // namespace

void UpdateRequests() {
    if (!BEGINSITELOCK(FALSE, FALSE, nullptr, nullptr)) return;
    teamcal::RequestPanes* panes = teamcal::ModuleRequestPanes();
    if (panes) panes->ClearInbox();
    std::string user = LoginNameText();
    if (!UserRequestWalk(user).Run()) RaiseNewRequestFlag(kWorkgroup, user);
    if (panes) panes->ReloadOutbox();
    ENDSITELOCK();
}
