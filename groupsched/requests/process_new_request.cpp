#include "groupsched/requests/process_request.h"

#include <string>

#include "groupsched/requests/request_answers.h"
#include "groupsched/requests/request_panes.h"
#include "groupsched/requests/request_queues.h"
#include "groupsched/requests/request_tag.h"
#include "groupsched/settings/group_settings.h"
#include "groupsched/settings/workgroup_names.h"

namespace {

// The maker's claim (his own request, or full access) and the tag that proves it.
bool MayApplyAtOnce(const WGREQUEST& request, bool userIsMaker) {
    bool claimed = (userIsMaker && request.status != kStatusSeen) || request.accessLevel == kAccessFull;
    if (!claimed) return false;
    auto key = teamcal::OwnRequestKey();
    return key && HasValidTag(request, *key);
}

}  // namespace

SHORT ProcessNewRequest(WGINBOXITEM* item, CREQUESTFILES* files) {
    if (!item) return 0;
    std::string user = LoginNameText();
    bool userIsMaker = item->request.IsMaker(user.c_str());
    if (MayApplyAtOnce(item->request, userIsMaker) &&
        AcceptRequest(item->workgroupIndex, &item->request, item->recordNumber, files) == 1) {
        if (!userIsMaker && GetNotifyOfChanges()) QueueRequestDialog(IDD_REQUEST_ADDED, &item->request);
        return 1;
    }
    if (auto* panes = teamcal::ModuleRequestPanes()) panes->AddInboxItem(*item);
    return 0;
}
