// CComposeMessageDlg: the Compose Message dialog, in which the user addresses, writes and sends a
// message. Names typed in the Name field are resolved into the To or CC list (each entry keeps the
// service that resolved it); Send hands the message to every logged-on service once, with that
// service's recipients only.
#pragma once

#include <string>
#include <vector>

#include "afx/afxwin.h"
#include "afx/bitmap_button.h"
#include "host/mapi.h"
#include "mailsvc/recipient_item.h"

#pragma GCC visibility push(hidden)

class CComposeMessageDlg : public CDialog {
public:
    // prefilled (may be null) and caption (may be null) stay the caller's; serviceId is given to the
    // prefilled recipients. nIDTemplate: 104, or 114 for the meeting reply.
    CComposeMessageDlg(const MapiMessage* prefilled, SHORT serviceId, LPCSTR caption, CWnd* pParent,
                       UINT nIDTemplate);

    // A name equal, without regard to case, to an entry of the To or CC list.
    virtual BOOL IsNameListed(LPCSTR name);
    // The Address button: recipients picked in a service's address book join the lists.
    virtual void OnAddress();
    // Builds the message and submits it; FALSE (after telling the user why) keeps the dialog open.
    virtual BOOL SendComposedMessage();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnToButton();
    void OnCcButton();
    void OnAttach();
    void OnRemoveAttachment();
    void OnNameFocus();
    void OnSubjectFocus();
    void OnFieldLeft();
    void OnToListFocus();
    void OnToListLeft();
    void OnCcListFocus();
    void OnCcListLeft();
    void OnHelp();
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

    CListBox* ToList() const;
    CListBox* CcList() const;
    CListBox* AttachmentList() const;
    // Adds an entry with its own item.
    void AddRecipient(CListBox* list, const RecipientItem& item);
    // The text to send: the field trimmed, one blank per attachment.
    std::string ComposedText() const;

    // Set by resolving the Name field into the To list; read and cleared by Send.
    SHORT m_bReady = 0;
    const MapiMessage* m_pPrefilled;
    SHORT m_nServiceId;
    CBitmapButton m_addressButton;
    LPCSTR m_lpszCaption;

private:
    // The To button (toList) or the CC button: removes the list's selected entry, or resolves the
    // Name field into the list.
    void ResolveNameInto(bool toList);
    void ShowAlreadyListed(LPCSTR name);
    // Submits to one service its own recipients: how many were sent to, 0 when it has none
    // listed, -1 when the service refused.
    int SubmitToService(SHORT serviceId, const std::string& subject, const std::string& text,
                        std::vector<MapiFileDesc>& files);
    // Takes the entries of the service out of both lists, after they were sent to.
    void RemoveRecipientsOf(SHORT serviceId);
    // Reports each listed recipient whose service is not logged on.
    void ReportUnreachableRecipients();
};

#pragma GCC visibility pop
