// CMDIFrameWnd and CMDIChildWnd.
#include "afx/frame.h"

#include "afx/globals.h"
#include "module_state.h"
#include "win/mdi.h"

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

namespace {

// The first id the MDI client gives its children.
constexpr UINT kFirstMDIChildId = 0xFF00;

WPARAM WindowParam(const CWnd* pWnd) { return pWnd ? pWnd->m_hWnd.value() : 0; }

}  // namespace

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext*) {
    CLIENTCREATESTRUCT ccs;
    ccs.idFirstChild = kFirstMDIChildId;
    m_hWndMDIClient = ::CreateWindowEx(0, WC_MDICLIENT, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0,
                                       m_hWnd, ChildId(AFX_IDW_PANE_FIRST), AfxGetInstanceHandle(), &ccs);
    return m_hWndMDIClient ? TRUE : FALSE;
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pfnSuper) return CWnd::DefWindowProc(message, wParam, lParam);
    return ::DefFrameProc(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

CWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const {
    LRESULT active = ::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0);
    if (pbMaximized != nullptr) *pbMaximized = HIWORD(active) != 0;
    return FromHandle(HWND::FromValue(LOWORD(active)));
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate) { ::SendMessage(m_hWndMDIClient, WM_MDIACTIVATE, WindowParam(pWndActivate), 0); }
void CMDIFrameWnd::MDIMaximize(CWnd* pWnd) { ::SendMessage(m_hWndMDIClient, WM_MDIMAXIMIZE, WindowParam(pWnd), 0); }
void CMDIFrameWnd::MDIRestore(CWnd* pWnd) { ::SendMessage(m_hWndMDIClient, WM_MDIRESTORE, WindowParam(pWnd), 0); }
void CMDIFrameWnd::MDINext() { ::SendMessage(m_hWndMDIClient, WM_MDINEXT, 0, 0); }

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
    CWnd* active = MDIGetActive();
    CWnd* permanent = active ? FromHandlePermanent(active->m_hWnd) : nullptr;
    if (permanent != nullptr && permanent->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(permanent);
    return this;
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    CFrameWnd* child = GetActiveFrame();
    if (child != this && child->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIChildWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext) {
    if (m_hWnd) return FALSE;
    CWnd* main = AfxGetMainWnd();
    if (pParentWnd == nullptr && main != nullptr && main->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
        pParentWnd = static_cast<CMDIFrameWnd*>(main);
    m_pMDIFrame = pParentWnd;
    if (m_pMDIFrame == nullptr || !m_pMDIFrame->m_hWndMDIClient) return FALSE;
    m_strTitle = lpszWindowName;
    CREATESTRUCT cs;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = static_cast<LONG>(dwStyle);
    if (!PreCreateWindow(cs)) return FALSE;

    bool placed = rect == rectDefault;
    MDICREATESTRUCT mcs;
    mcs.szClass = cs.lpszClass;
    mcs.szTitle = cs.lpszName;
    mcs.hOwner = AfxGetInstanceHandle();
    mcs.x = placed ? CW_USEDEFAULT : rect.left;
    mcs.y = placed ? CW_USEDEFAULT : rect.top;
    mcs.cx = placed ? CW_USEDEFAULT : rect.right - rect.left;
    mcs.cy = placed ? CW_USEDEFAULT : rect.bottom - rect.top;
    mcs.style = static_cast<DWORD>(cs.style) & ~(WS_CHILD | FWS_ADDTOTITLE);
    mcs.lParam = reinterpret_cast<LPARAM>(pContext);

    afx_internal::ModuleState& state = afx_internal::State();
    CWnd* outer = state.windowBeingCreated;
    state.windowBeingCreated = this;
    LRESULT made = ::SendMessage(m_pMDIFrame->m_hWndMDIClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs));
    if (state.windowBeingCreated == this) state.windowBeingCreated = outer;
    HWND hWnd = HWND::FromValue(static_cast<WORD>(made));
    if (hWnd && !m_hWnd) SubclassWindow(hWnd);
    return hWnd && m_hWnd == hWnd;
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const { return m_pMDIFrame; }

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pfnSuper) return CWnd::DefWindowProc(message, wParam, lParam);
    return ::DefMDIChildProc(m_hWnd, message, wParam, lParam);
}

BOOL CMDIChildWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    MDIDestroy();
    return TRUE;
}

void CMDIChildWnd::MDIDestroy() { ::SendMessage(::GetParent(m_hWnd), WM_MDIDESTROY, m_hWnd.value(), 0); }
void CMDIChildWnd::MDIActivate() { ::SendMessage(::GetParent(m_hWnd), WM_MDIACTIVATE, m_hWnd.value(), 0); }
void CMDIChildWnd::MDIMaximize() { ::SendMessage(::GetParent(m_hWnd), WM_MDIMAXIMIZE, m_hWnd.value(), 0); }
void CMDIChildWnd::MDIRestore() { ::SendMessage(::GetParent(m_hWnd), WM_MDIRESTORE, m_hWnd.value(), 0); }
