// Data exchange between controls and members: UpdateData and the DDX_/DDV_ calls.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "afx/dialog.h"
#include "afx/globals.h"

namespace {

// Thrown by CDataExchange::Fail and caught by UpdateData.
struct DataExchangeFailure {};

CString TextOf(HWND hWnd) {
    CString text;
    CWnd::FromHandle(hWnd)->GetWindowText(text);
    return text;
}

// A whole decimal number within [low, high], or false.
bool ParseNumber(const CString& text, long long low, long long high, long long& value) {
    CString trimmed = text;
    trimmed.TrimLeft();
    trimmed.TrimRight();
    if (trimmed.IsEmpty()) return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtoll(trimmed, &end, 10);
    return errno == 0 && *end == '\0' && value >= low && value <= high;
}

void RefuseNumber(CDataExchange* pDX, LPCSTR message) {
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    pDX->Fail();
}

template <class Number>
void ExchangeNumber(CDataExchange* pDX, int nIDC, Number& value, long long low, long long high, LPCSTR refusal) {
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        long long parsed = 0;
        if (!ParseNumber(TextOf(hWnd), low, high, parsed)) RefuseNumber(pDX, refusal);
        value = static_cast<Number>(parsed);
    } else {
        CString text;
        text.Format("%lld", static_cast<long long>(value));
        ::SetWindowText(hWnd, text);
    }
}

}  // namespace

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange exchange(this, bSaveAndValidate);
    try {
        DoDataExchange(&exchange);
    } catch (const DataExchangeFailure&) {
        return FALSE;
    }
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

HWND CDataExchange::PrepareCtrl(int nIDC) {
    m_hWndLastControl = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
    m_bEditLastControl = FALSE;
    return m_hWndLastControl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
    HWND hWnd = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return hWnd;
}

void CDataExchange::Fail() {
    if (m_bSaveAndValidate && m_hWndLastControl) {
        ::SetFocus(m_hWndLastControl);
        if (m_bEditLastControl) ::SendMessage(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    throw DataExchangeFailure{};
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = TextOf(hWnd);
    else
        ::SetWindowText(hWnd, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    ExchangeNumber(pDX, nIDC, value, -2147483648LL, 2147483647LL, "Enter a whole number.");
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
    ExchangeNumber(pDX, nIDC, value, 0, 4294967295LL, "Enter a positive whole number.");
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessage(hWnd, BM_GETCHECK, 0, 0));
    else
        ::SendMessage(hWnd, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    HWND first = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) value = -1;
    int index = 0;
    for (HWND button = first; button; button = ::GetWindow(button, GW_HWNDNEXT)) {
        if (button != first && (::GetWindowLong(button, GWL_STYLE) & WS_GROUP)) break;
        if (!(::SendMessage(button, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)) continue;
        if (pDX->m_bSaveAndValidate) {
            if (::SendMessage(button, BM_GETCHECK, 0, 0)) value = index;
        } else {
            ::SendMessage(button, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++index;
    }
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessage(hWnd, LB_GETCURSEL, 0, 0));
    else
        ::SendMessage(hWnd, LB_SETCURSEL, static_cast<WPARAM>(static_cast<WORD>(index)), 0);
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessage(hWnd, CB_GETCURSEL, 0, 0));
    else
        ::SendMessage(hWnd, CB_SETCURSEL, static_cast<WPARAM>(static_cast<WORD>(index)), 0);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = TextOf(hWnd);
    } else if (::SendMessage(hWnd, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(static_cast<LPCSTR>(value))) ==
               CB_ERR) {
        ::SetWindowText(hWnd, value);
    }
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (rControl.m_hWnd) return;
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(hWnd)) pDX->Fail();
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
    if (!pDX->m_bSaveAndValidate) {
        if (pDX->m_hWndLastControl && pDX->m_bEditLastControl)
            ::SendMessage(pDX->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
        return;
    }
    if (value.GetLength() <= nChars) return;
    CString message;
    message.Format("Enter no more than %d characters.", nChars);
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    pDX->Fail();
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
    CString message;
    message.Format("Enter a whole number from %d to %d.", minVal, maxVal);
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    pDX->Fail();
}
