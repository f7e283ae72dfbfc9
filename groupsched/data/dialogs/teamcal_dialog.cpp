/*
 * Connects the Help button and the window's destruction to the help file through the message map,
 * and copies dialog fields in and out as text.
 */
#include "groupsched/data/dialogs/teamcal_dialog.h"

#include <algorithm>
#include <vector>

#include "groupsched/data/dialogs/teamcal_help.h"

BEGIN_MESSAGE_MAP(CTeamcalDialog, CDialog)
    ON_BN_CLICKED(kHelpButton, OnHelp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CTeamcalDialog::CTeamcalDialog(UINT templateId, CWnd* pParent, DWORD helpContext)
    : CDialog(templateId, pParent), m_helpContext(helpContext) {}

void CTeamcalDialog::OnHelp() { teamcal::ShowHelpTopic(m_hWnd, m_helpContext); }

void CTeamcalDialog::OnDestroy() {
    // The help is closed while m_hWnd still names this window, the one OnHelp passed when it
    // opened the topic.
    teamcal::QuitHelp(m_hWnd);
    CDialog::OnDestroy();
}

std::string CTeamcalDialog::ItemText(int id, int maxChars) const {
    std::vector<char> buffer(static_cast<std::size_t>(maxChars) + 1, '\0');
    ::GetDlgItemText(m_hWnd, id, buffer.data(), maxChars + 1);
    std::string text = buffer.data();
    std::fill(buffer.begin(), buffer.end(), '\0');
    return text;
}

void CTeamcalDialog::SetItemText(int id, const std::string& text) { ::SetDlgItemText(m_hWnd, id, text.c_str()); }
