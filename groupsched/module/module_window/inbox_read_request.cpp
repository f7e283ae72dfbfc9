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
#include "groupsched/requests/same_request.h"

namespace {

// What ended the answer when it could not be carried out: as the dialog's Close.
constexpr int kAnswerNotDone = 2;
// The site lock was not had after the dialog, or the record is no longer the one shown: nothing
// is written.
constexpr int kNothingWritten = -1;

// Under the lock, after the dialog: the site record is still the one the dialog showed, neither
// withdrawn, changed nor answered meanwhile. Otherwise nothing is written, and the next update
// lists what is current.
bool StillAsShown(const WGINBOXITEM& item) {
    std::unique_ptr<CREQUESTFILES> files(OpenRequestFilesForWorkgroup(item.workgroupIndex));
    WGREQUEST stored;
    if (!files || !files->ReadRequest(item.recordNumber, &stored)) return false;
    return SameRequestAndSlot(stored, item.request) && SameInvitee(stored, item.request) &&
           stored.action == item.request.action && stored.appointment.length == item.request.appointment.length &&
           (stored.status == kStatusNew || stored.status == kStatusSeen);
}

// Shows the request to be answered with the read lock given up meanwhile; the button that ended
// the dialog, kAnswerNotDone for an answer that could not be carried out, or kNothingWritten. The
// lock taken again after the dialog is left to the caller to release.
int ConfirmOrRejectSiteRequest(WGINBOXITEM& item, CWnd* pane) {
    CRequestViewDlg dialog(item.workgroupIndex, &item.request, static_cast<short>(AnswerTemplateFor(item.request)),
                           pane);
    ENDSITELOCK();
    int result = static_cast<int>(dialog.DoModal());
    const char* operation = result == IDC_REQUEST_CONFIRM  ? "confirm request"
                            : result == IDC_REQUEST_REJECT ? "reject request"
                                                           : "read request";
    if (!BEGINSITELOCK(TRUE, TRUE, operation, nullptr) || !StillAsShown(item)) return kNothingWritten;
    if (result == IDC_REQUEST_CONFIRM) {
        if (AcceptRequest(item.workgroupIndex, &item.request, item.recordNumber, nullptr) != 1)
            result = kAnswerNotDone;
    } else if (result == IDC_REQUEST_REJECT) {
        RejectRequest(item.workgroupIndex, &item.request, item.recordNumber, nullptr);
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
    } else if (result != kNothingWritten) {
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
