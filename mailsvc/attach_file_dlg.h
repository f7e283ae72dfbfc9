// CAttachFileDlg: the file-open dialog of the compose dialog's Attach button, titled "Attach", its
// buttons captioned "Attach" and "Close". It opens centred over the compose dialog with the file
// attached last selected in its list.
#pragma once

#include <string>

#include "afx/file_dialog.h"

#pragma GCC visibility push(hidden)

class CAttachFileDlg : public CFileDialog {
public:
    // initialDirectory (empty for the current one) and lastFileName (empty the first time) are
    // copied.
    CAttachFileDlg(CWnd* pParent, const std::string& initialDirectory, const std::string& lastFileName);

protected:
    BOOL OnInitDialog() override;

private:
    std::string m_initialDirectory;
    // The file title attached last; a string, so that a name of any length fits.
    std::string m_lastFileName;
};

#pragma GCC visibility pop
