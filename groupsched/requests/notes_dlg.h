// CNotesDlg: the Notes dialog, one host multi-line edit holding the text of a global block.
#pragma once

#include "groupsched/data/dialogs/teamcal_dialog.h"

#pragma GCC visibility push(hidden)

class CNotesDlg : public CTeamcalDialog {
public:
    // The dialog takes the text block (0 for none) over; a read-only dialog disables the edit.
    CNotesDlg(CWnd* pParent, HGLOBAL hText, LONG textLength, BOOL readOnly);
    ~CNotesDlg() override;

    // After OK: a new block with the text read (see CopyGlobalBlock), 0 when it is empty. The
    // caller owns it.
    HGLOBAL GetNotesCopy() const;
    // After OK: the length of the text read.
    LONG GetTextLength() const { return m_textLength; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    DECLARE_MESSAGE_MAP()

private:
    void FreeText();

    HGLOBAL m_hText;
    LONG m_textLength;
    BOOL m_readOnly;
};

#pragma GCC visibility pop
