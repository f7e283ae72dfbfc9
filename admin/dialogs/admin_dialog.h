// CAdminDialog: what every administration dialog shares. It centres itself over its parent (kept
// on the screen) when it starts, answers the Help button and F1 with its help context, and reads
// its fields as bounded texts.
#pragma once

#include <string>

#include "afx/afxwin.h"

class CAdminDialog : public CDialog {
public:
    CAdminDialog(UINT templateId, CWnd* pParent, DWORD helpContext);

protected:
    // The base handling, then the centring; the dialogs' own settings follow in their overrides.
    BOOL OnInitDialog() override;
    void OnHelp();

    // The field's text, at most maxChars characters.
    std::string FieldText(int id, int maxChars) const;
    void SetFieldText(int id, const char* text);

    DECLARE_MESSAGE_MAP()

private:
    void CentreOverParent();

    DWORD m_helpContext;
};
