// CFileDialog: the common Open and Save As dialogs as a dialog object.
//
// The object runs the layer's GetOpenFileName or GetSaveFileName with its hook, and the dialog's
// window goes through the object's message map from its first message on, as CDialog's does: a
// derived class maps WM_INITDIALOG (OnInitDialog, called after the common dialog has filled its
// controls), IDOK (OnOK), LBN_DBLCLK on lst2, CBN_CLOSEUP on cmb2 and the rest; Default() in a
// handler is the common dialog's own handling of that message (moving into a directory, checking
// and taking the name). A derived OnOK may instead end the dialog itself with EndDialog(IDOK):
// DoModal then gives IDOK and the name stays as it was.
//
// m_ofn may be adjusted between construction and DoModal: lpstrInitialDir, lpstrTitle, hInstance
// with lpTemplateName and OFN_ENABLETEMPLATE for a template of the caller's (with the common
// dialog's control ids), Flags. The hook fields belong to the object.
#pragma once

#include <string>

#include "afx/cstring.h"
#include "afx/dialog.h"
#include "win/commdlg.h"

#pragma GCC visibility push(hidden)

class CFileDialog : public CDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    // lpszFilter: pairs "description|pattern|" ended by "|" ("Text File (*.txt)|*.txt||"); blanks
    // around the patterns are ignored.
    explicit CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr, LPCSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr);

    OPENFILENAME m_ofn;

    // IDOK when a file was chosen (or a derived class ended the dialog with IDOK), else IDCANCEL;
    // after a failure CommDlgExtendedError tells why.
    int DoModal() override;

    // The chosen file: full path, name with extension, extension alone, name without extension.
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    BOOL GetReadOnlyPref() const;

protected:
    // The common dialog's own handling of OK and Cancel.
    void OnOK() override;
    void OnCancel() override;
    // Called when the common dialog has taken a name, before it ends; TRUE keeps it open.
    virtual BOOL OnFileNameOK();
    // The selection of the file list (lst1) or directory list (lst2) changed to iCurSel.
    virtual void OnLBSelChangedNotify(UINT nIDBox, UINT iCurSel, UINT nCode);

    BOOL m_bOpenFileDialog;

    DECLARE_MESSAGE_MAP()

private:
    BOOL HandleFileDialogInit();
    static UINT CALLBACK HookProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    char m_szFileName[260] = {};
    char m_szFileTitle[260] = {};
    std::string m_strFilter;
    std::string m_strDefExt;
};

#pragma GCC visibility pop
