#include "groupsched/data/state/module_state.h"
#include "groupsched/data/state/network_timer.h"
#include "groupsched/requests/request_queues.h"
#include "groupsched/requests/request_view_dlg.h"

void ShowQueuedRequests() {
    if (!teamcal::HasModuleWindow()) return;
    while (auto entry = teamcal::ModuleRequestQueues().TakeNewestDialog()) {
        const BOOL timerWasRunning = teamcal::StopNetworkTimer();
        CRequestViewDlg dialog(0, &entry->request, entry->templateId, CWnd::FromHandle(teamcal::ModuleWindow()));
        dialog.DoModal();
        if (timerWasRunning) teamcal::StartNetworkTimer();
    }
}
