#include "groupsched/requests/process_request.h"

#include <string>

#include "groupsched/data/settings/group_settings.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/requests/apply_at_once.h"
#include "groupsched/requests/request_answers.h"
#include "groupsched/requests/request_panes.h"
#include "groupsched/requests/request_queues.h"

SHORT ProcessNewRequest(WGINBOXITEM* item, CREQUESTFILES* files) {
    if (!item) return 0;
    const bool userIsMaker = item->request.IsMaker(LoginNameText().c_str());
    if (MayApplyAtOnce(item->request) &&
        AcceptRequest(item->workgroupIndex, &item->request, item->recordNumber, files) == 1) {
        if (!userIsMaker && GetNotifyOfChanges()) QueueRequestDialog(IDD_REQUEST_ADDED, &item->request);
        return 1;
    }
    if (auto* panes = teamcal::ModuleRequestPanes()) panes->AddInboxItem(*item);
    return 0;
}
