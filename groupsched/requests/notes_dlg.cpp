// The Notes dialog: the text block goes to the host edit, which owns it while the dialog is up;
// OK takes the edited text back as a block that the dialog then holds until it goes.
#include "groupsched/requests/notes_dlg.h"

#include "groupsched/data/teamcal_ids.h"
#include "groupsched/requests/global_block_copy.h"
#include "groupsched/requests/request_view_resources.h"
#include "host/host_controls.h"

BEGIN_MESSAGE_MAP(CNotesDlg, CTeamcalDialog)
END_MESSAGE_MAP()

CNotesDlg::CNotesDlg(CWnd* pParent, HGLOBAL hText, LONG textLength, BOOL readOnly)
    : CTeamcalDialog(IDD_NOTES, pParent, kNotesHelpContext), m_hText(hText), m_textLength(textLength), m_readOnly(readOnly) {
    RequestViewResources();
}

CNotesDlg::~CNotesDlg() { FreeText(); }

void CNotesDlg::FreeText() {
    if (m_hText) ::GlobalFree(m_hText);
    m_hText = HGLOBAL();
}

HGLOBAL CNotesDlg::GetNotesCopy() const { return CopyGlobalBlock(m_hText, m_textLength); }

BOOL CNotesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    if (m_hText && SendDlgItemMessage(IDC_NOTES_TEXT, LMLE_SETTEXTHANDLE, 1, m_hText.value()))
        m_hText = HGLOBAL();
    if (!m_readOnly) return TRUE;
    // The disabled edit cannot hold the focus: it starts on OK.
    GetDlgItem(IDC_NOTES_TEXT)->EnableWindow(FALSE);
    GotoDlgCtrl(GetDlgItem(IDOK));
    return FALSE;
}

void CNotesDlg::OnOK() {
    FreeText();
    m_hText = HGLOBAL::FromValue(static_cast<WORD>(SendDlgItemMessage(IDC_NOTES_TEXT, LMLE_GETTEXTHANDLE)));
    m_textLength = GetDlgItem(IDC_NOTES_TEXT)->GetWindowTextLength();
    CDialog::OnOK();
}
