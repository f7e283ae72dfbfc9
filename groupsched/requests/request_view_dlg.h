// CRequestViewDlg: shows one appointment request in one of its templates (to confirm or reject,
// or to tell that it was added, deleted or is in conflict, or just to look at it), with its notes
// and invitee list in the Notes dialog.
#pragma once

#include "groupsched/data/dialogs/teamcal_dialog.h"
#include "groupsched/requests/request_memos.h"
#include "groupsched/data/records/wg_request.h"

#pragma GCC visibility push(hidden)

class CRequestViewDlg : public CTeamcalDialog {
public:
    // Reads the request's notes and invitee list from the workgroup's site notes file. The request
    // is not owned and must outlive the dialog. Run modally it ends with IDC_REQUEST_CONFIRM,
    // IDC_REQUEST_REJECT, IDOK or IDCANCEL (Close).
    CRequestViewDlg(short workgroupIndex, WGREQUEST* request, short templateId, CWnd* parent);

protected:
    BOOL OnInitDialog() override;
    void OnConfirm();
    void OnReject();
    void OnViewNotes();
    void OnViewInvitees();

    DECLARE_MESSAGE_MAP()

private:
    void ShowText(const MemoBlock& text);

    WGREQUEST* m_pRequest;
    short m_workgroupIndex;
    RequestMemos m_memos;  // the notes and invitee-list blocks, freed with the dialog
};

#pragma GCC visibility pop
