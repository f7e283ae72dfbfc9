// CTeamcalDialog: what every TEAMCAL dialog with a Help button shares. The Help button shows the
// dialog's topic of the module's help file, closing the dialog closes that help, and its fields
// are read as bounded texts.
#pragma once

#include <string>

#include "afx/afxwin.h"

#pragma GCC visibility push(hidden)

class CTeamcalDialog : public CDialog {
public:
    // The command of the Help button of every TEAMCAL dialog template.
    static constexpr int kHelpButton = 523;

    CTeamcalDialog(UINT templateId, CWnd* pParent, DWORD helpContext);

protected:
    void OnHelp();
    void OnDestroy();

    // The field's text, at most maxChars characters; the buffer read into is cleared after, as
    // the fields read may hold passwords.
    std::string ItemText(int id, int maxChars) const;
    void SetItemText(int id, const std::string& text);

    DECLARE_MESSAGE_MAP()

private:
    DWORD m_helpContext;
};

#pragma GCC visibility pop
