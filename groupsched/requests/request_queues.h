// What request processing has to tell the user, kept until the site lock is released: the queue
// of request dialogs (a template id and a copy of the request) and the queue of resource notices.
// They belong to the module window: nothing is queued while there is none.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "afx/cstring.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/data/records/wg_request.h"


namespace teamcal {

struct QueuedRequestDialog {
    SHORT templateId;
    WGREQUEST request;
};

class RequestQueues {
public:
    void AddDialog(SHORT templateId, const WGREQUEST& request);
    // The latest queued dialog, taken out of the queue; none when it is empty.
    std::optional<QueuedRequestDialog> TakeNewestDialog();
    const std::vector<QueuedRequestDialog>& Dialogs() const { return m_dialogs; }

    void AddNotice(std::string text);
    std::optional<std::string> TakeNewestNotice();
    const std::vector<std::string>& Notices() const { return m_notices; }

    void Clear();

private:
    std::vector<QueuedRequestDialog> m_dialogs;
    std::vector<std::string> m_notices;
};

// The module window's queues.
RequestQueues& ModuleRequestQueues();

}  // namespace teamcal

// Both queue only while the module window exists.
void QueueRequestDialog(SHORT templateId, const WGREQUEST* request);
void QueueResourceNotice(CString text);
// Shows the queued request dialogs newest first, each modal over the module window with the poll
// timer stopped meanwhile.
void ShowQueuedRequests();
// Shows the queued notices newest first, each in a "Resource Scheduling" box owned by the module
// window with the poll timer stopped meanwhile.
void ShowResourceNotices();
