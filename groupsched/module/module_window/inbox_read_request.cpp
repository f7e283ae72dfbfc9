// Reading a request in the inbox: the request view dialog on it, and then the answer carried out.
// The site lock is held while the request is looked up and again while it is confirmed or
// rejected, never while the dialog waits for the user.
#include <memory>

#include "groupsched/data/site/site_lock.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/data/state/network_timer.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/module_window/inbox_wnd.h"
#include "groupsched/module/module_window/new_request_icon.h"
#include "groupsched/requests/request_answers.h"
#include "groupsched/requests/request_files.h"
#include "groupsched/requests/request_queues.h"
#include "groupsched/requests/request_view_dlg.h"

namespace {

// What ended the answer when it could not be carried out.
constexpr int kAnswerNotDone = 2;

// Shows the request to be answered with the read lock given up meanwhile; the button that ended
// the dialog, or kAnswerNotDone for a confirm or reject that could not be done. A lock taken for
// the answer is left to the caller to release.
int ConfirmOrRejectSiteRequest(WGINBOXITEM& item, CWnd* pane) {
    CRequestViewDlg dialog(item.workgroupIndex, &item.request, static_cast<short>(AnswerTemplateFor(item.request)),
                           pane);
    ENDSITELOCK();
    int result = static_cast<int>(dialog.DoModal());
    if (result == IDC_REQUEST_CONFIRM) {
        if (!BEGINSITELOCK(TRUE, TRUE, "confirm request", nullptr) ||
            AcceptRequest(item.workgroupIndex, &item.request, item.recordNumber, nullptr) != 1)
            result = kAnswerNotDone;
    } else if (result == IDC_REQUEST_REJECT) {
        if (BEGINSITELOCK(TRUE, TRUE, "reject request", nullptr))
            RejectRequest(item.workgroupIndex, &item.request, item.recordNumber, nullptr);
        else
            result = kAnswerNotDone;
    }
    return result;
}

void RefreshModuleWindow() { ::SendMessage(teamcal::ModuleWindow(), UM_REFRESHVIEW, 0, 0); }

// The read mark in the site request file; lost (kept in the list only) when the files cannot be
// opened.
void WriteReadMark(const WGINBOXITEM& item) {
    std::unique_ptr<CREQUESTFILES> files(OpenRequestFilesForWorkgroup(item.workgroupIndex));
    if (files) files->RewriteRequest(item.recordNumber, item.request);
}

}  // namespace

// The dialog works on a copy of the item: while it waits the site lock is free, so a network
// update may list the inbox anew; the answer is then carried to the line that stands for the same
// record, if there still is one.
void CInboxWnd::ReadRequest() {
    if (!BEGINSITELOCK(TRUE, TRUE, "read request", nullptr)) return;
    const WGINBOXITEM* selected = m_list ? m_list->GetInboxItem(m_list->GetCurSel()) : nullptr;
    if (!selected) {
        ENDSITELOCK();
        return;
    }
    WGINBOXITEM item = *selected;
    const BOOL timerWasRunning = teamcal::StopNetworkTimer();
    const int result = ConfirmOrRejectSiteRequest(item, this);
    const int index = m_list ? m_list->FindInboxItem(item) : -1;
    if (result == IDC_REQUEST_CONFIRM) {
        RefreshModuleWindow();
        if (m_list) m_list->RemoveInboxItem(index);
        RefreshModuleWindow();
    } else if (result == IDC_REQUEST_REJECT) {
        if (m_list) m_list->RemoveInboxItem(index);
        RefreshModuleWindow();
    } else {
        const bool markRead = item.request.status != kStatusSeen;
        item.request.status = kStatusSeen;
        if (WGINBOXITEM* line = m_list ? m_list->GetInboxItem(index) : nullptr) {
            *line = item;
            m_list->RedrawLine(index);
        }
        if (markRead) WriteReadMark(item);
    }
    if (m_list && !m_list->HasUnread()) SetNewRequestIcon(0);
    if (timerWasRunning) teamcal::StartNetworkTimer();
    ENDSITELOCK();
    ShowQueuedRequests();
}
