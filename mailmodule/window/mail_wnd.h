// CMailWnd: CRVMAIL's module window, an MDI child of the host's frame. Below its tool bar lie the
// three column headers (From, Subject, Received) with their sort arrows and, under them, the
// message list. It runs the mail commands of the host's menu (MM_MENUCOMMAND), keeps the tool
// bar and the menu enabled to match the selection and the services, and tells the host when it
// closes. At most one exists; g_pMailWnd names it while it does.
#pragma once

#include <memory>

#include "afx/frame.h"
#include "afx/gdi.h"
#include "host/module_contract.h"
#include "mailmodule/message_list/mail_list_box.h"
#include "mailmodule/window/mail_toolbar.h"

#pragma GCC visibility push(hidden)

class CMailWnd : public CMDIChildWnd {
public:
    CMailWnd();
    ~CMailWnd() override;

    // Makes the window in the host's rectangle with the host's style bits and the module's own;
    // its handle, or 0 (and no object left) when it was not made.
    static HWND Make(const HOSTMODULEPARAMS& params, CMDIFrameWnd* parent);

    CMailListBox& List() { return m_wndList; }
    CFont* BoldFont() const { return m_pBoldFont.get(); }
    // The module's commands of menu 136; the answer to the host's menu-command message.
    DWORD OnMailCommand(UINT id);
    void UpdateToolbarState();

    // Header cells, for tests and the paint.
    const CRect& FromCell() const { return m_rcFrom; }
    const CRect& SubjectCell() const { return m_rcSubject; }
    const CRect& ReceivedCell() const { return m_rcReceived; }
    SHORT Pressed() const { return m_nPressed; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    int OnVKeyToItem(UINT nKey, CListBox* pListBox, UINT nIndex);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    void OnSetFocus(CWnd* pOldWnd);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    void OnDestroy();
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnListSelChange();
    LRESULT OnDateChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnMenuCommand(WPARAM wParam, LPARAM lParam);
    LRESULT OnModuleRefresh(WPARAM wParam, LPARAM lParam);
    LRESULT OnReRead(WPARAM wParam, LPARAM lParam);
    LRESULT OnUpdateToolbar(WPARAM wParam, LPARAM lParam);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()

private:
    // Commands (mail_wnd_commands.cpp).
    void ReadSelectedMessage();
    void Sort(SHORT key, SHORT order);
    void CheckNewMail();
    void ShowMailOptions();
    void ComposeNewMessage();
    void ShowAddressBook(SHORT serviceId);
    void LaunchMailProgram(SHORT serviceId);
    // Headers (mail_wnd_headers.cpp).
    void DrawHeader(CDC& dc, const CRect& cell, UINT caption);
    // The header cell under the point and its sort key (0 From, 1 Subject, 2 Date); -1 for none.
    int HeaderAt(CPoint point, CRect& cell) const;
    // 2 in the cell's ascending zone, 4 in its descending zone, else 0 (the caption).
    SHORT ZoneOf(const CRect& cell, CPoint point) const;

    SHORT m_nHostWindow = 0;
    CMailToolBar m_wndToolBar;
    CMailListBox m_wndList;
    std::unique_ptr<CFont> m_pFont;
    std::unique_ptr<CFont> m_pBoldFont;
    CRect m_rcFrom, m_rcSubject, m_rcReceived, m_rcList;
    int m_nArrowInset = 0, m_nThirdHeight = 0, m_nTwoThirdsHeight = 0, m_nColumnThird = 0, m_nHeaderHeight = 0;
    SHORT m_nPressed = 0;
    bool* m_deleted = nullptr;  // set when the object goes during Make
};

#pragma GCC visibility pop
