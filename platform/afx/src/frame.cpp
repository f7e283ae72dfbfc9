// CFrameWnd: creation from resources, the view, command routing, menus and layout.
#include "afx/frame.h"

#include "afx/app.h"
#include "afx/docview.h"
#include "afx/message_map.h"
#include "afx/toolbar.h"
#include "win/mdi.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_WM_INITMENUPOPUP()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CFrameWnd* CWnd::GetParentFrame() const {
    for (HWND hWnd = ::GetParent(m_hWnd); hWnd; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(pWnd);
    }
    return nullptr;
}

BOOL CFrameWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext) {
    m_strTitle = lpszWindowName;
    HMENU menu = lpszMenuName ? ::LoadMenu(AfxGetResourceHandle(), lpszMenuName) : HMENU();
    // The default rectangle lets the system place and size the window.
    bool placed = rect == rectDefault;
    int x = placed ? CW_USEDEFAULT : rect.left;
    int y = placed ? CW_USEDEFAULT : rect.top;
    int cx = placed ? CW_USEDEFAULT : rect.right - rect.left;
    int cy = placed ? CW_USEDEFAULT : rect.bottom - rect.top;
    if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle & ~FWS_ADDTOTITLE, x, y, cx, cy,
                  pParentWnd ? pParentWnd->m_hWnd : HWND(), menu, pContext)) {
        if (menu) ::DestroyMenu(menu);
        return FALSE;
    }
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
    m_nIDHelp = nIDResource;
    HINSTANCE resources = AfxGetResourceHandle();
    LPCSTR name = MAKEINTRESOURCE(static_cast<WORD>(nIDResource));
    CString title;
    title.LoadString(nIDResource);
    if (int newline = title.Find('\n'); newline >= 0) title = title.Left(newline);
    HICON icon = layer::FindIcon(resources, name) ? ::LoadIcon(resources, name) : HICON();
    LPCSTR className = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW), HBRUSH(), icon);
    LPCSTR menuName = layer::FindMenuTemplate(resources, name) ? name : nullptr;
    if (!Create(className, title, dwDefaultStyle, rectDefault, pParentWnd, menuName, 0, pContext)) return FALSE;
    m_hAccelTable = ::LoadAccelerators(resources, name);
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    void* params = lpCreateStruct->lpCreateParams;
    // An MDI child's creation parameters are the MDI client's record, holding the context.
    if (params != nullptr && IsKindOf(RUNTIME_CLASS(CMDIChildWnd)))
        params = reinterpret_cast<void*>(static_cast<MDICREATESTRUCT*>(params)->lParam);
    return OnCreateClient(lpCreateStruct, static_cast<CCreateContext*>(params)) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr) return TRUE;
    return CreateView(pContext) != nullptr;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
    CObject* made = pContext->m_pNewViewClass->CreateObject();
    if (made == nullptr || !made->IsKindOf(RUNTIME_CLASS(CWnd))) {
        delete made;
        return nullptr;
    }
    auto* pView = static_cast<CWnd*>(made);
    if (!pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, nID, pContext)) return nullptr;
    return pView;
}

void CFrameWnd::PostNcDestroy() { delete this; }

CView* CFrameWnd::GetActiveView() const { return m_pViewActive; }

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
    CView* pViewOld = m_pViewActive;
    if (pViewNew == pViewOld) return;
    m_pViewActive = pViewNew;
    if (!bNotify) return;
    if (pViewOld != nullptr) pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    if (pViewNew != nullptr) pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

CDocument* CFrameWnd::GetActiveDocument() {
    CView* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

CFrameWnd* CFrameWnd::GetActiveFrame() { return this; }

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible) {
    if (m_pViewActive == nullptr) {
        CWnd* pane = GetDescendantWindow(AFX_IDW_PANE_FIRST);
        CWnd* permanent = pane ? FromHandlePermanent(pane->m_hWnd) : nullptr;
        if (permanent != nullptr && permanent->IsKindOf(RUNTIME_CLASS(CView)))
            SetActiveView(static_cast<CView*>(permanent), FALSE);
    }
    if (pDoc != nullptr) {
        for (POSITION pos = pDoc->GetFirstViewPosition(); pos != nullptr;) {
            CView* view = pDoc->GetNextView(pos);
            if (view->GetParentFrame() == this) view->OnInitialUpdate();
        }
    }
    OnUpdateFrameTitle(TRUE);
    RecalcLayout();
    if (bMakeVisible) {
        ShowWindow(SW_SHOW);
        UpdateWindow();
    }
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    CDocument* doc = GetActiveDocument();
    if (bAddToTitle && doc != nullptr && !doc->GetTitle().IsEmpty() && !m_strTitle.IsEmpty())
        SetWindowText(doc->GetTitle() + " - " + m_strTitle);
    else
        SetWindowText(m_strTitle);
}

void CFrameWnd::AddControlBar(CControlBar* pBar) { m_listControlBars.AddTail(pBar); }

void CFrameWnd::RemoveControlBar(CControlBar* pBar) {
    if (POSITION pos = m_listControlBars.Find(pBar)) m_listControlBars.RemoveAt(pos);
}

void CFrameWnd::RecalcLayout(BOOL) {
    if (!m_hWnd) return;
    CRect client;
    GetClientRect(&client);
    for (POSITION pos = m_listControlBars.GetHeadPosition(); pos != nullptr;) {
        auto* bar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        if (!bar->m_hWnd || !(bar->GetStyle() & WS_VISIBLE)) continue;
        int height = bar->CalcFixedLayout(FALSE, TRUE).cy;
        if (bar->GetBarStyle() & CBRS_ALIGN_BOTTOM) {
            bar->MoveWindow(client.left, client.bottom - height, client.Width(), height);
            client.bottom -= height;
        } else {
            bar->MoveWindow(client.left, client.top, client.Width(), height);
            client.top += height;
        }
    }
    if (HWND pane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST)) ::MoveWindow(pane, client.left, client.top, client.Width(), client.Height(), TRUE);
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED) RecalcLayout();
}

void CFrameWnd::OnClose() {
    CDocument* doc = GetActiveDocument();
    if (doc != nullptr && !doc->CanCloseFrame(this)) return;
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_pMainWnd == this) {
        if (!app->SaveAllModified()) return;
        // Closing the documents destroys their frames, this one among them.
        app->CloseAllDocuments(FALSE);
        if (app->m_pMainWnd == nullptr) return;
    } else if (doc != nullptr && doc->m_bAutoDelete) {
        doc->OnCloseDocument();
        return;
    }
    DestroyWindow();
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu) {
    CWnd::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
    if (bSysMenu || pPopupMenu == nullptr) return;
    CCmdUI state;
    state.m_pMenu = pPopupMenu;
    state.m_nIndexMax = pPopupMenu->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = pPopupMenu->GetMenuItemID(static_cast<int>(state.m_nIndex));
        // Separators and pop-ups have no command to update.
        if (state.m_nID == 0 || state.m_nID == static_cast<UINT>(-1)) continue;
        state.DoUpdate(this, m_bAutoMenuEnable && state.m_nID < 0xF000);
    }
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd) {
    if (m_pViewActive != nullptr && m_pViewActive->m_hWnd)
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    CView* view = GetActiveView();
    if (view != nullptr && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST || !m_hAccelTable) return FALSE;
    return ::TranslateAccelerator(m_hWnd, m_hAccelTable, pMsg);
}
