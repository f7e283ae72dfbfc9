// CPreferencesDlg: Group Scheduling Preferences (template 129): the user's three access passwords,
// his notification choices, the poll interval, the outbox purge and the default for new
// appointments. Everything is saved at OK.
//
// The password fields open empty, never showing a stored password: a field left untouched keeps
// its password, a field the user edited gives the new one ("" removes it).
#pragma once

#include "groupsched/data/dialogs/teamcal_dialog.h"

#pragma GCC visibility push(hidden)

class CPreferencesDlg : public CTeamcalDialog {
public:
    explicit CPreferencesDlg(CWnd* pParent);

protected:
    BOOL OnInitDialog() override;
    // Asks the host whether the settings may be saved (the dialog stays open when not), then saves
    // under the site lock; when the lock is not had nothing is saved. Closes the dialog.
    void OnOK() override;
    void OnPurgeOutbox();

    DECLARE_MESSAGE_MAP()

private:
    void EnablePurgeDays(BOOL enable);
    void SavePasswords();
    void SaveLocalChoices();
};

#pragma GCC visibility pop
