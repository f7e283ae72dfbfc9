/*
 * Forwards publishing progress to the dialog by sent messages, so a call returns only after the
 * dialog has handled it.
 */
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/widgets/dialog_publish_progress.h"


DialogPublishProgress::DialogPublishProgress(CWnd* pParent) : m_dialog(std::make_unique<CProgressDlg>(pParent)) {}

DialogPublishProgress::~DialogPublishProgress() {
    if (m_dialog->m_hWnd) m_dialog->DestroyWindow();
}

void DialogPublishProgress::SetRange(int range) { m_dialog->SendMessage(PDM_SETRANGE, 0, range); }

void DialogPublishProgress::SetPosition(int position) { m_dialog->SendMessage(PDM_SETPOSITION, 0, position); }

void DialogPublishProgress::SetText(const std::string& text) {
    // Kept first, because PDM_SHOWTEXT carries no text and shows what the dialog holds.
    m_dialog->KeepText(text.c_str());
    m_dialog->SendMessage(PDM_SHOWTEXT);
}
