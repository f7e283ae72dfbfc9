// CSelectRecipientDlg: the Select Recipient dialog, shown when a name matches several entries of
// cc:Mail's directory; the candidates' names in match order.
#pragma once

#include <vector>

#include "afx/afxwin.h"
#include "host/mapi.h"

#pragma GCC visibility push(hidden)

class CSelectRecipientDlg : public CDialog {
public:
    CSelectRecipientDlg(const std::vector<MapiRecipDesc*>& candidates, CWnd* pOwner);

    // The candidate chosen with "&Select", -1 until then.
    SHORT m_nChosen = -1;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelChange();
    void OnHelp();
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    CListBox* Names() const;

    const std::vector<MapiRecipDesc*>& m_candidates;
};

#pragma GCC visibility pop
