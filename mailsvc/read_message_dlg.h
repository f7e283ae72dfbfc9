// CReadMessageDlg: the Read Message dialog, which shows one message and offers reply, forward,
// save, print, the previous and next message of the caller's list, and delete. A Simple MAPI
// message's text may be edited; the edit is saved back before any action that leaves the text.
#pragma once

#include "afx/afxwin.h"
#include "afx/bitmap_button.h"
#include "mailsvc/email.h"
#include "mailsvc/read_message_ids.h"

#pragma GCC visibility push(hidden)

class CReadMessageDlg : public CDialog {
public:
    // index and count: the message's place in the caller's list and the list's length.
    CReadMessageDlg(const EmlEnumRef& ref, SHORT index, SHORT count, CWnd* pParent);
    ~CReadMessageDlg() override;
    CReadMessageDlg(const CReadMessageDlg&) = delete;
    CReadMessageDlg& operator=(const CReadMessageDlg&) = delete;

    // For the bitmap buttons' window procedure: the procedure a button had before (null for
    // another control), and the default button after a key was released.
    WNDPROC PreviousProcedureOf(int controlId) const;
    void MakeFocusedButtonDefault();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnReply();
    void OnForward();
    void OnSave();
    void OnPrint();
    void OnPrev();
    void OnNext();
    void OnDelete();
    void OnSaveAttachments();
    void OnHelp();
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

    // Asks whether to save an edited Simple MAPI text, and saves it in place of the message.
    void SaveModifiedText();

private:
    // Puts the record's fields into the controls (empty ones where the record has none).
    void ShowMessage();
    void PlaceButtons();
    // Gives the buttons back their previous window procedures.
    void RestoreButtonProcedures();

    EmlEnumRef m_ref;
    MapiMessage* m_pMessage = nullptr;
    SHORT m_nCount;
    SHORT m_nIndex;
    WNDPROC m_previousProcedures[kReadMessageButtonCount] = {};
    CBitmapButton m_buttons[kReadMessageButtonCount];
};

// The Read Message dialog whose window is open, or null.
CReadMessageDlg* OpenReadMessageDialog();

#pragma GCC visibility pop
