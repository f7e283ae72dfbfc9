// CWnd: the object of this module that stands for a window.
//
// A window has at most one permanent object per module (made by Create or Attach, subclassing
// when made by Create or SubclassWindow); FromHandle of any other window gives a temporary object
// that lives until this module's next idle time. Messages to a subclassed window go to
// WindowProc, which looks them up in the object's message map (OnWndMsg) and hands what is not
// mapped to DefWindowProc: the procedure the window had before (the class's own, for a control or
// a dialog) or the system's default.
#pragma once

#include "afx/cmdtarget.h"
#include "afx/cstring.h"
#include "afx/geometry.h"
#include "afx/menu.h"
#include "win/dialogs.h"
#include "win/message_queue.h"
#include "win/owner_draw.h"
#include "win/window.h"

#pragma GCC visibility push(hidden)

class CDataExchange;
class CDC;
class CFont;
class CFrameWnd;
class CListBox;
class CScrollBar;

// The window procedure of the library's window classes and of subclassed windows.
LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

class CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)
public:
    CWnd() = default;
    // A window still attached is destroyed with its object.
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd;
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }  // NOLINT

    // Objects for handles. A temporary object is of the class asked for (FromHandleAs<CListBox>),
    // so that the wrapper's members may be called on it.
    static CWnd* FromHandle(HWND hWnd) { return FromHandleAs<CWnd>(hWnd); }
    template <class T>
    static T* FromHandleAs(HWND hWnd) {
        return static_cast<T*>(FromHandleOfClass(hWnd, T::GetThisClass(), +[]() -> CWnd* { return new T; }));
    }
    static CWnd* FromHandlePermanent(HWND hWnd);
    BOOL Attach(HWND hWndNew);
    HWND Detach();
    // Sends the window's messages through this object from now on (the old procedure is kept for
    // DefWindowProc); UnsubclassWindow gives the window its old procedure back and detaches.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();

    // Creation. A null class name is the library's default window class. The window is attached
    // at its first message, so OnCreate runs through the message map.
    virtual BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, void* pContext = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                  int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = nullptr);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual BOOL DestroyWindow();

    // Messages.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default handling of the message being handled now.
    LRESULT Default();
    // WM_COMMAND: lets the control see its own notification (OnChildNotify), refuses commands that
    // an update handler disables, then routes through OnCmdMsg.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // A notification or owner-draw request sent to the parent about this control; TRUE when the
    // control handled it itself.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Called for messages of this window and its children before they are dispatched; TRUE when
    // the message was used up.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Called after the window is gone and the object detached (frames and views delete themselves).
    virtual void PostNcDestroy();

    // Data exchange with controls (dialogs and form views).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);

    // The tree.
    CWnd* GetParent() const;
    CWnd* GetOwner() const;
    CWnd* GetDlgItem(int nID) const;
    // A control as its wrapper class: GetDlgItemAs<CListBox>(IDC_LIST).
    template <class T>
    T* GetDlgItemAs(int nID) const {
        return FromHandleAs<T>(::GetDlgItem(m_hWnd, nID));
    }
    CWnd* GetDescendantWindow(int nID) const;
    CWnd* GetWindow(UINT nCmd) const;
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int nID);
    BOOL IsChild(const CWnd* pWnd) const;
    // The nearest frame object of this module above the window.
    CFrameWnd* GetParentFrame() const;
    CWnd* GetTopLevelParent() const;

    // Geometry.
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    void GetClientRect(LPRECT lpRect) const;
    void GetWindowRect(LPRECT lpRect) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    // Centres on the owner (or the alternate owner, or the screen).
    void CenterWindow(CWnd* pAlternateOwner = nullptr);

    // State.
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* SetCapture();
    static CWnd* GetCapture();
    CWnd* SetActiveWindow();
    static CWnd* GetActiveWindow();
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL FlashWindow(BOOL bInvert);
    void BringWindowToTop();

    // Text.
    void SetWindowText(LPCSTR lpszString);
    int GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const;
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int nID, LPCSTR lpszString);
    int GetDlgItemText(int nID, LPSTR lpStr, int nMaxCount) const;
    int GetDlgItemText(int nID, CString& rString) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);

    // Painting.
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void ValidateRect(LPCRECT lpRect);
    void UpdateWindow();
    void SetRedraw(BOOL bRedraw = TRUE);
    // The client area's context (a temporary object); give it back with ReleaseDC.
    CDC* GetDC();
    CDC* GetWindowDC();
    int ReleaseDC(CDC* pDC);
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const;

    // Scrolling. GetScrollBarCtrl gives the scroll-bar control that stands in for the window's own
    // bar, or null (the default); the scroll calls then act on that control.
    virtual CScrollBar* GetScrollBarCtrl(int nBar) const;
    int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
    int GetScrollPos(int nBar) const;
    void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    void GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const;

    // Menus, timers, boxes.
    CMenu* GetMenu() const;
    BOOL SetMenu(CMenu* pMenu);
    void DrawMenuBar();
    UINT SetTimer(UINT nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr);
    BOOL KillTimer(int nIDEvent);
    // A box owned by this window; without a caption, the application's title.
    int MessageBox(LPCSTR lpszText, LPCSTR lpszCaption = nullptr, UINT nType = MB_OK);

protected:
    // Default handlers of window messages; each hands the message to Default().
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    // Hands the message on, detaches the object, then calls PostNcDestroy.
    void OnNcDestroy();
    void OnClose();
    void OnPaint();
    void OnCancelMode();
    void OnSize(UINT nType, int cx, int cy);
    void OnMove(UINT nType, int x, int y);
    void OnTimer(UINT nIDEvent);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    // Owner-draw requests go to the control's own object (DrawItem, MeasureItem, CompareItem,
    // DeleteItem of CListBox, CComboBox, CButton) when this module has one, else to Default().
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    int OnCompareItem(int nIDCtl, LPCOMPAREITEMSTRUCT lpCompareItemStruct);
    void OnDeleteItem(int nIDCtl, LPDELETEITEMSTRUCT lpDeleteItemStruct);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    void OnEnterIdle(UINT nWhy, CWnd* pWho);
    void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    UINT OnGetDlgCode();
    int OnVKeyToItem(UINT nKey, CListBox* pListBox, UINT nIndex);
    int OnCharToItem(UINT nChar, CListBox* pListBox, UINT nIndex);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnIconEraseBkgnd(CDC* pDC);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    // Hands an owner-draw or notification message to the permanent object of the child window.
    BOOL ReflectToChild(HWND hWndChild, LRESULT* pResult);

    WNDPROC m_pfnSuper = nullptr;  // the window's procedure before subclassing; null: DefWindowProc

    DECLARE_MESSAGE_MAP()

private:
    static CWnd* FromHandleOfClass(HWND hWnd, const CRuntimeClass* pClass, CWnd* (*make)());
    BOOL DispatchEntry(const AFX_MSGMAP_ENTRY& entry, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    friend LRESULT CALLBACK AfxWndProc(HWND, UINT, WPARAM, LPARAM);
};

#pragma GCC visibility pop
