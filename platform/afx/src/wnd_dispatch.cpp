// Window messages through the message map: unpacking each message's parameters for its handler,
// commands and notifications, and owner-draw requests handed to the control's own object.
#include "afx/controls.h"
#include "afx/gdi.h"
#include "afx/message_map.h"
#include "afx/wnd.h"
#include "module_state.h"

namespace {

// The CCmdUI of the disabled-command gate: it only remembers what the update handler said.
class CTestCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCSTR) override {}
    BOOL m_bEnabled = TRUE;
};

HWND WindowOfWord(DWORD_PTR value) { return HWND::FromValue(LOWORD(value)); }

template <class F>
F As(AFX_PMSG pfn) {
    return afx_internal::FromHandler<F>(pfn);
}

}  // namespace

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_NCDESTROY()
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_WM_COMPAREITEM()
    ON_WM_DELETEITEM()
END_MESSAGE_MAP()

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) return FALSE;
        *pResult = 1;
        return TRUE;
    }
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message);
    return entry != nullptr && DispatchEntry(*entry, wParam, lParam, pResult);
}

BOOL CWnd::DispatchEntry(const AFX_MSGMAP_ENTRY& entry, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    AFX_PMSG pfn = entry.pfn;
    LRESULT result = 0;
    CPoint point(static_cast<DWORD_PTR>(lParam));
    switch (entry.nSig) {
        case AfxSig::vv: (this->*As<void (CWnd::*)()>(pfn))(); break;
        case AfxSig::vw: (this->*As<void (CWnd::*)(UINT)>(pfn))(static_cast<UINT>(wParam)); break;
        case AfxSig::lwl: result = (this->*As<LRESULT (CWnd::*)(WPARAM, LPARAM)>(pfn))(wParam, lParam); break;
        case AfxSig::is:
            result = (this->*As<int (CWnd::*)(LPCREATESTRUCT)>(pfn))(reinterpret_cast<LPCREATESTRUCT>(lParam));
            break;
        case AfxSig::vwii:
            (this->*As<void (CWnd::*)(UINT, int, int)>(pfn))(static_cast<UINT>(wParam), static_cast<SHORT>(LOWORD(lParam)),
                                                             static_cast<SHORT>(HIWORD(lParam)));
            break;
        case AfxSig::vwp: (this->*As<void (CWnd::*)(UINT, CPoint)>(pfn))(static_cast<UINT>(wParam), point); break;
        case AfxSig::vwww:
            (this->*As<void (CWnd::*)(UINT, UINT, UINT)>(pfn))(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
            break;
        case AfxSig::vW: (this->*As<void (CWnd::*)(CWnd*)>(pfn))(FromHandle(WindowOfWord(wParam))); break;
        case AfxSig::vwwScroll:
            (this->*As<void (CWnd::*)(UINT, UINT, CScrollBar*)>(pfn))(
                static_cast<UINT>(wParam), LOWORD(lParam),
                FromHandleAs<CScrollBar>(HWND::FromValue(HIWORD(lParam))));
            break;
        case AfxSig::bWww:
            result = (this->*As<BOOL (CWnd::*)(CWnd*, UINT, UINT)>(pfn))(FromHandle(WindowOfWord(wParam)),
                                                                         LOWORD(lParam), HIWORD(lParam));
            break;
        case AfxSig::vDrawItem:
            (this->*As<void (CWnd::*)(int, LPDRAWITEMSTRUCT)>(pfn))(static_cast<int>(wParam),
                                                                    reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
            result = TRUE;
            break;
        case AfxSig::vMeasureItem:
            (this->*As<void (CWnd::*)(int, LPMEASUREITEMSTRUCT)>(pfn))(static_cast<int>(wParam),
                                                                       reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
            result = TRUE;
            break;
        case AfxSig::iCompareItem:
            result = (this->*As<int (CWnd::*)(int, LPCOMPAREITEMSTRUCT)>(pfn))(
                static_cast<int>(wParam), reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
            break;
        case AfxSig::vDeleteItem:
            (this->*As<void (CWnd::*)(int, LPDELETEITEMSTRUCT)>(pfn))(static_cast<int>(wParam),
                                                                      reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
            result = TRUE;
            break;
        case AfxSig::vMinMax: (this->*As<void (CWnd::*)(MINMAXINFO*)>(pfn))(reinterpret_cast<MINMAXINFO*>(lParam)); break;
        case AfxSig::vbw:
            (this->*As<void (CWnd::*)(BOOL, UINT)>(pfn))(static_cast<BOOL>(wParam), static_cast<UINT>(lParam));
            break;
        case AfxSig::vMenuPopup:
            (this->*As<void (CWnd::*)(CMenu*, UINT, BOOL)>(pfn))(CMenu::FromHandle(HMENU::FromValue(LOWORD(wParam))),
                                                                 LOWORD(lParam), HIWORD(lParam));
            break;
        case AfxSig::vwW:
            (this->*As<void (CWnd::*)(UINT, CWnd*)>(pfn))(static_cast<UINT>(wParam), FromHandle(WindowOfWord(lParam)));
            break;
        case AfxSig::vbWW:
            (this->*As<void (CWnd::*)(BOOL, CWnd*, CWnd*)>(pfn))(
                static_cast<BOOL>(wParam), FromHandle(WindowOfWord(lParam)),
                FromHandle(HWND::FromValue(HIWORD(lParam))));
            break;
        case AfxSig::vwl: (this->*As<void (CWnd::*)(UINT, LPARAM)>(pfn))(static_cast<UINT>(wParam), lParam); break;
        case AfxSig::vwWb:
            (this->*As<void (CWnd::*)(UINT, CWnd*, BOOL)>(pfn))(LOWORD(wParam), FromHandle(WindowOfWord(lParam)),
                                                                HIWORD(lParam) != 0);
            break;
        case AfxSig::wv: result = (this->*As<UINT (CWnd::*)()>(pfn))(); break;
        case AfxSig::iwWw:
            result = (this->*As<int (CWnd::*)(UINT, CListBox*, UINT)>(pfn))(
                static_cast<UINT>(wParam), FromHandleAs<CListBox>(WindowOfWord(lParam)),
                HIWORD(lParam));
            break;
        case AfxSig::bv: result = (this->*As<BOOL (CWnd::*)()>(pfn))(); break;
        case AfxSig::bD:
            result = (this->*As<BOOL (CWnd::*)(CDC*)>(pfn))(CDC::FromHandle(HDC::FromValue(LOWORD(wParam))));
            break;
        case AfxSig::vD: (this->*As<void (CWnd::*)(CDC*)>(pfn))(CDC::FromHandle(HDC::FromValue(LOWORD(wParam)))); break;
        case AfxSig::hDWw:
            result = (this->*As<HBRUSH (CWnd::*)(CDC*, CWnd*, UINT)>(pfn))(
                         CDC::FromHandle(HDC::FromValue(LOWORD(wParam))), FromHandle(WindowOfWord(lParam)), HIWORD(lParam))
                         .value();
            break;
        default: return FALSE;
    }
    *pResult = result;
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT nID = LOWORD(wParam);
    HWND hWndCtrl = WindowOfWord(lParam);
    int nCode = HIWORD(lParam);
    if (!hWndCtrl) {
        // A menu item, accelerator or posted command: refused when its update handler disables it.
        CTestCmdUI state;
        state.m_nID = nID;
        OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
        if (!state.m_bEnabled) return TRUE;
        nCode = CN_COMMAND;
    } else {
        CWnd* pChild = FromHandlePermanent(hWndCtrl);
        LRESULT ignored = 0;
        if (pChild != nullptr && pChild->OnChildNotify(WM_COMMAND, wParam, lParam, &ignored)) return TRUE;
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }

BOOL CWnd::ReflectToChild(HWND hWndChild, LRESULT* pResult) {
    CWnd* pChild = FromHandlePermanent(hWndChild);
    if (pChild == nullptr) return FALSE;
    const MSG& current = afx_internal::State().currentMessage;
    return pChild->OnChildNotify(current.message, current.wParam, current.lParam, pResult);
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDrawItemStruct) {
    LRESULT ignored = 0;
    if (!ReflectToChild(lpDrawItemStruct->hwndItem, &ignored)) Default();
}

void CWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
    LRESULT ignored = 0;
    HWND hWndCtrl = lpMeasureItemStruct->CtlType == ODT_MENU ? HWND() : ::GetDlgItem(m_hWnd, nIDCtl);
    if (hWndCtrl && ReflectToChild(hWndCtrl, &ignored)) return;
    // A control that Create is making asks before it is attached: its object is the one waiting.
    CWnd* pending = afx_internal::State().windowBeingCreated;
    if (hWndCtrl && pending != nullptr && FromHandlePermanent(hWndCtrl) == nullptr &&
        pending->OnChildNotify(WM_MEASUREITEM, static_cast<WPARAM>(nIDCtl), reinterpret_cast<LPARAM>(lpMeasureItemStruct),
                               &ignored)) {
        return;
    }
    Default();
}

int CWnd::OnCompareItem(int, LPCOMPAREITEMSTRUCT lpCompareItemStruct) {
    LRESULT result = 0;
    if (ReflectToChild(lpCompareItemStruct->hwndItem, &result)) return static_cast<int>(result);
    return static_cast<int>(Default());
}

void CWnd::OnDeleteItem(int, LPDELETEITEMSTRUCT lpDeleteItemStruct) {
    LRESULT ignored = 0;
    if (!ReflectToChild(lpDeleteItemStruct->hwndItem, &ignored)) Default();
}
