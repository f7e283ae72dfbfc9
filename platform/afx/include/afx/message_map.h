// The entries of message maps. Each names a member of the class being mapped; the static_cast
// checks that the member has the parameters its message gives.
#pragma once

#include "afx/cmdtarget.h"
#include "win/controls.h"
#include "win/list_controls.h"
#include "win/messages.h"
#include "win/window.h"

#pragma GCC visibility push(hidden)

#define AFX_WINDOW_ENTRY(message, sig, type, member) \
    {message, 0, 0, 0, AfxSig::sig, afx_internal::ToHandler(static_cast<type>(&ThisClass::member))},

// Commands and notifications.
#define ON_COMMAND(id, memberFxn) \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(id), AfxSig::vv, \
     static_cast<AFX_PMSG>(&ThisClass::memberFxn)},
#define ON_COMMAND_EX(id, memberFxn) \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(id), AfxSig::bw, \
     afx_internal::ToHandler(static_cast<BOOL (CCmdTarget::*)(UINT)>(&ThisClass::memberFxn))},
#define ON_COMMAND_RANGE(idFirst, idLast, memberFxn) \
    {WM_COMMAND, CN_COMMAND, static_cast<UINT>(idFirst), static_cast<UINT>(idLast), AfxSig::vw, \
     afx_internal::ToHandler(static_cast<void (CCmdTarget::*)(UINT)>(&ThisClass::memberFxn))},
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
    {WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), static_cast<UINT>(id), static_cast<UINT>(id), \
     AfxSig::cmdui, afx_internal::ToHandler(static_cast<void (CCmdTarget::*)(CCmdUI*)>(&ThisClass::memberFxn))},
#define ON_UPDATE_COMMAND_UI_RANGE(idFirst, idLast, memberFxn) \
    {WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), static_cast<UINT>(idFirst), static_cast<UINT>(idLast), \
     AfxSig::cmdui, afx_internal::ToHandler(static_cast<void (CCmdTarget::*)(CCmdUI*)>(&ThisClass::memberFxn))},
#define ON_CONTROL(wNotifyCode, id, memberFxn) \
    {WM_COMMAND, static_cast<UINT>(wNotifyCode), static_cast<UINT>(id), static_cast<UINT>(id), AfxSig::vv, \
     static_cast<AFX_PMSG>(&ThisClass::memberFxn)},
#define ON_CONTROL_RANGE(wNotifyCode, idFirst, idLast, memberFxn) \
    {WM_COMMAND, static_cast<UINT>(wNotifyCode), static_cast<UINT>(idFirst), static_cast<UINT>(idLast), AfxSig::vw, \
     afx_internal::ToHandler(static_cast<void (CCmdTarget::*)(UINT)>(&ThisClass::memberFxn))},
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)

// Any message by number, the handler taking the raw parameters.
#define ON_MESSAGE(message, memberFxn) \
    AFX_WINDOW_ENTRY(message, lwl, LRESULT (CWnd::*)(WPARAM, LPARAM), memberFxn)

// Window messages.
#define ON_WM_CREATE() AFX_WINDOW_ENTRY(WM_CREATE, is, int (CWnd::*)(LPCREATESTRUCT), OnCreate)
#define ON_WM_DESTROY() AFX_WINDOW_ENTRY(WM_DESTROY, vv, void (CWnd::*)(), OnDestroy)
#define ON_WM_NCDESTROY() AFX_WINDOW_ENTRY(WM_NCDESTROY, vv, void (CWnd::*)(), OnNcDestroy)
#define ON_WM_CLOSE() AFX_WINDOW_ENTRY(WM_CLOSE, vv, void (CWnd::*)(), OnClose)
#define ON_WM_PAINT() AFX_WINDOW_ENTRY(WM_PAINT, vv, void (CWnd::*)(), OnPaint)
#define ON_WM_CANCELMODE() AFX_WINDOW_ENTRY(WM_CANCELMODE, vv, void (CWnd::*)(), OnCancelMode)
#define ON_WM_SIZE() AFX_WINDOW_ENTRY(WM_SIZE, vwii, void (CWnd::*)(UINT, int, int), OnSize)
#define ON_WM_MOVE() AFX_WINDOW_ENTRY(WM_MOVE, vwii, void (CWnd::*)(UINT, int, int), OnMove)
#define ON_WM_TIMER() AFX_WINDOW_ENTRY(WM_TIMER, vw, void (CWnd::*)(UINT), OnTimer)
#define ON_WM_SETFOCUS() AFX_WINDOW_ENTRY(WM_SETFOCUS, vW, void (CWnd::*)(CWnd*), OnSetFocus)
#define ON_WM_KILLFOCUS() AFX_WINDOW_ENTRY(WM_KILLFOCUS, vW, void (CWnd::*)(CWnd*), OnKillFocus)
#define ON_WM_LBUTTONDOWN() AFX_WINDOW_ENTRY(WM_LBUTTONDOWN, vwp, void (CWnd::*)(UINT, CPoint), OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_WINDOW_ENTRY(WM_LBUTTONUP, vwp, void (CWnd::*)(UINT, CPoint), OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_WINDOW_ENTRY(WM_LBUTTONDBLCLK, vwp, void (CWnd::*)(UINT, CPoint), OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_WINDOW_ENTRY(WM_RBUTTONDOWN, vwp, void (CWnd::*)(UINT, CPoint), OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_WINDOW_ENTRY(WM_RBUTTONUP, vwp, void (CWnd::*)(UINT, CPoint), OnRButtonUp)
#define ON_WM_MOUSEMOVE() AFX_WINDOW_ENTRY(WM_MOUSEMOVE, vwp, void (CWnd::*)(UINT, CPoint), OnMouseMove)
#define ON_WM_KEYDOWN() AFX_WINDOW_ENTRY(WM_KEYDOWN, vwww, void (CWnd::*)(UINT, UINT, UINT), OnKeyDown)
#define ON_WM_KEYUP() AFX_WINDOW_ENTRY(WM_KEYUP, vwww, void (CWnd::*)(UINT, UINT, UINT), OnKeyUp)
#define ON_WM_CHAR() AFX_WINDOW_ENTRY(WM_CHAR, vwww, void (CWnd::*)(UINT, UINT, UINT), OnChar)
#define ON_WM_HSCROLL() AFX_WINDOW_ENTRY(WM_HSCROLL, vwwScroll, void (CWnd::*)(UINT, UINT, CScrollBar*), OnHScroll)
#define ON_WM_VSCROLL() AFX_WINDOW_ENTRY(WM_VSCROLL, vwwScroll, void (CWnd::*)(UINT, UINT, CScrollBar*), OnVScroll)
#define ON_WM_SETCURSOR() AFX_WINDOW_ENTRY(WM_SETCURSOR, bWww, BOOL (CWnd::*)(CWnd*, UINT, UINT), OnSetCursor)
#define ON_WM_DRAWITEM() AFX_WINDOW_ENTRY(WM_DRAWITEM, vDrawItem, void (CWnd::*)(int, LPDRAWITEMSTRUCT), OnDrawItem)
#define ON_WM_MEASUREITEM() \
    AFX_WINDOW_ENTRY(WM_MEASUREITEM, vMeasureItem, void (CWnd::*)(int, LPMEASUREITEMSTRUCT), OnMeasureItem)
#define ON_WM_COMPAREITEM() \
    AFX_WINDOW_ENTRY(WM_COMPAREITEM, iCompareItem, int (CWnd::*)(int, LPCOMPAREITEMSTRUCT), OnCompareItem)
#define ON_WM_DELETEITEM() \
    AFX_WINDOW_ENTRY(WM_DELETEITEM, vDeleteItem, void (CWnd::*)(int, LPDELETEITEMSTRUCT), OnDeleteItem)
#define ON_WM_GETMINMAXINFO() AFX_WINDOW_ENTRY(WM_GETMINMAXINFO, vMinMax, void (CWnd::*)(MINMAXINFO*), OnGetMinMaxInfo)
#define ON_WM_SHOWWINDOW() AFX_WINDOW_ENTRY(WM_SHOWWINDOW, vbw, void (CWnd::*)(BOOL, UINT), OnShowWindow)
#define ON_WM_INITMENUPOPUP() \
    AFX_WINDOW_ENTRY(WM_INITMENUPOPUP, vMenuPopup, void (CWnd::*)(CMenu*, UINT, BOOL), OnInitMenuPopup)
#define ON_WM_ENTERIDLE() AFX_WINDOW_ENTRY(WM_ENTERIDLE, vwW, void (CWnd::*)(UINT, CWnd*), OnEnterIdle)
#define ON_WM_MDIACTIVATE() AFX_WINDOW_ENTRY(WM_MDIACTIVATE, vbWW, void (CWnd::*)(BOOL, CWnd*, CWnd*), OnMDIActivate)
#define ON_WM_SYSCOMMAND() AFX_WINDOW_ENTRY(WM_SYSCOMMAND, vwl, void (CWnd::*)(UINT, LPARAM), OnSysCommand)
#define ON_WM_ACTIVATE() AFX_WINDOW_ENTRY(WM_ACTIVATE, vwWb, void (CWnd::*)(UINT, CWnd*, BOOL), OnActivate)
#define ON_WM_GETDLGCODE() AFX_WINDOW_ENTRY(WM_GETDLGCODE, wv, UINT (CWnd::*)(), OnGetDlgCode)
#define ON_WM_VKEYTOITEM() AFX_WINDOW_ENTRY(WM_VKEYTOITEM, iwWw, int (CWnd::*)(UINT, CListBox*, UINT), OnVKeyToItem)
#define ON_WM_ERASEBKGND() AFX_WINDOW_ENTRY(WM_ERASEBKGND, bD, BOOL (CWnd::*)(CDC*), OnEraseBkgnd)
#define ON_WM_ICONERASEBKGND() AFX_WINDOW_ENTRY(WM_ICONERASEBKGND, vD, void (CWnd::*)(CDC*), OnIconEraseBkgnd)
#define ON_WM_CTLCOLOR() AFX_WINDOW_ENTRY(WM_CTLCOLOR, hDWw, HBRUSH (CWnd::*)(CDC*, CWnd*, UINT), OnCtlColor)
#define ON_WM_CHARTOITEM() AFX_WINDOW_ENTRY(WM_CHARTOITEM, iwWw, int (CWnd::*)(UINT, CListBox*, UINT), OnCharToItem)

#pragma GCC visibility pop
