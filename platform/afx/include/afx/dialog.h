// Dialogs from this module's templates, modal (DoModal) and modeless (Create), and the data
// exchange between a dialog's controls and its members (DoDataExchange with DDX_ and DDV_ calls).
//
// The dialog's window goes through the object's message map from its first message on (before
// WM_INITDIALOG), so OnInitDialog, OnOK, OnCancel and the ON_ entries of derived classes run.
#pragma once

#include "afx/controls.h"
#include "afx/cstring.h"
#include "afx/wnd.h"
#include "win/dialogs.h"
#include "win/resources.h"

#pragma GCC visibility push(hidden)

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog() = default;
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    explicit CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd = nullptr);

    // Runs the dialog until EndDialog; the result, or -1 when the template is missing.
    virtual int DoModal();
    // A modeless dialog; FALSE when the template is missing.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL Create(LPCSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    void EndDialog(int nResult);
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void SetDefID(UINT nID);

    // WM_INITDIALOG: fills the controls (UpdateData(FALSE)); TRUE lets the system set the focus.
    virtual BOOL OnInitDialog();

protected:
    // IDOK: reads and checks the controls (UpdateData(TRUE)) and ends with IDOK when they pass.
    virtual void OnOK();
    // IDCANCEL: ends with IDCANCEL.
    virtual void OnCancel();

    LPCSTR m_lpszTemplateName = nullptr;
    CWnd* m_pParentWnd = nullptr;

    // The template of this module's resources, or null.
    const layer::DialogTemplate* FindTemplate() const;
    HWND ParentHandle() const;

    BOOL HandleInitDialog();

    DECLARE_MESSAGE_MAP()
};

// The dialog procedure of the library's dialogs: attaches the object that is being created to
// its window and subclasses it; then the object's message map does the work.
BOOL CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// One pass of data exchange: to the controls (m_bSaveAndValidate FALSE) or from them.
class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    HWND m_hWndLastControl;
    BOOL m_bEditLastControl = FALSE;

    // The control with this id (it becomes the one a failure puts the focus on).
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Ends the exchange as failed: the focus goes to the last control (its text selected).
    [[noreturn]] void Fail();
};

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// The index of the checked button of the group that starts at nIDC, or -1.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
// Attaches (subclassing) the control object to the dialog's control the first time.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// Reading: a longer text fails with a box. Filling: limits the edit control to nChars.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);

#pragma GCC visibility pop
