// CRemoteUserDlg: the Remote User dialog, where the organiser adds invitees who are not on the
// site: a typed name resolved by the mail services, or names taken from an address book, each
// with the personal statement appended to his mailed request. It ends only with Close; the
// calling dialog then takes the entries over.
#pragma once

#include "afx/collections.h"
#include "groupsched/data/dialogs/teamcal_dialog.h"
#include "groupsched/requests/invitee.h"
#include "host/mapi.h"

#pragma GCC visibility push(hidden)

class CRemoteUserDlg : public CTeamcalDialog {
public:
    explicit CRemoteUserDlg(CWnd* pParent);
    ~CRemoteUserDlg() override;

    // The remote invitees added, in the order of the list's lines; the array keeps them until
    // they are taken.
    const CPtrArray& Entries() const { return m_entries; }
    // Hands every entry to the caller, who deletes them; the dialog keeps none.
    void GiveUpEntries() { m_entries.RemoveAll(); }

    // Adds the recipient as a remote invitee with the statement typed; the line's index.
    SHORT AddRemoteEntry(MapiRecipDesc* recipient, SHORT serviceId);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnNameChanged();
    void OnAddUser();
    void OnAddressBook();
    void OnRemoveUser();
    void OnSelectionChanged();

    DECLARE_MESSAGE_MAP()

private:
    CListBox* Added() const;

    CPtrArray m_entries;
};

#pragma GCC visibility pop
