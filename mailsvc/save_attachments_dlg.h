// CSaveAttachmentsDlg: the Save Attachments dialog, the common save dialog on EMAIL's template
// 1536. Save copies the selected attachment into the directory shown under the name in the name
// field; Save All copies every attachment under its own name and closes.
#pragma once

#include "afx/file_dialog.h"
#include "host/mapi.h"

#pragma GCC visibility push(hidden)

class CSaveAttachmentsDlg : public CFileDialog {
public:
    // files and count are the message's; the dialog only reads them.
    CSaveAttachmentsDlg(const MapiFileDesc* files, ULONG count, CWnd* pParent);

protected:
    BOOL OnInitDialog() override;
    // Save All.
    void OnOK() override;
    void OnSaveOne();
    void OnAttachmentChosen();
    void OnNameChanged();
    void OnHelp();
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    std::string ShownDirectory() const;

    const MapiFileDesc* m_pFiles;
    ULONG m_nCount;
};

#pragma GCC visibility pop
