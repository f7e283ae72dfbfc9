// CMailServicesDlg: the Mail Services dialog, where the user sets each service's log-in name,
// password and start-up log-on as email.ini keeps them, and may log a service on at once to try
// them ("L&og In", which saves the values only when the log-on succeeds).
#pragma once

#include "afx/afxwin.h"

#pragma GCC visibility push(hidden)

class CMailService;

class CMailServicesDlg : public CDialog {
public:
    explicit CMailServicesDlg(CWnd* pOwner = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelChange();
    void OnLogIn();
    void OnHelp();
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    // The service of the selected entry; null when none is selected or it is not registered.
    CMailService* SelectedService() const;
    // Reads the name (at most 63 characters); FALSE, with a box, for a name that holds a line
    // break (it would add keys to email.ini).
    BOOL ReadName(char (&name)[64]) const;
    // Saves the values, saying so in a box when email.ini refused them.
    BOOL Save(SHORT serviceId, LPCSTR name, LPCSTR password, SHORT startup);
};

#pragma GCC visibility pop
