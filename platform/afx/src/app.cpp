// CWinApp: this module's application object and its message loop.
#include "afx/app.h"

#include "afx/docview.h"
#include "afx/wnd.h"
#include "module_state.h"

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

CWinApp::CWinApp(LPCSTR lpszAppName) : m_hInstance(AfxGetInstanceHandle()) {
    afx_internal::State().app = this;
    if (lpszAppName != nullptr) {
        m_titleFromResources = lpszAppName;
        m_pszAppName = m_titleFromResources;
    }
}

CWinApp::~CWinApp() {
    while (!m_templateList.IsEmpty()) delete static_cast<CDocTemplate*>(m_templateList.RemoveHead());
    if (afx_internal::State().app == this) afx_internal::State().app = nullptr;
}

LPCSTR CWinApp::GetAppName() {
    if (m_pszAppName == nullptr && m_titleFromResources.LoadString(AFX_IDS_APP_TITLE)) {
        m_pszAppName = m_titleFromResources;
    }
    return m_pszAppName ? m_pszAppName : "";
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(static_cast<WORD>(nIDResource)));
}
HCURSOR CWinApp::LoadCursor(UINT nIDResource) const {
    return ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(static_cast<WORD>(nIDResource)));
}
HICON CWinApp::LoadStandardIcon(LPCSTR lpszIconName) const { return ::LoadIcon(NULL, lpszIconName); }
HCURSOR CWinApp::LoadStandardCursor(LPCSTR lpszCursorName) const { return ::LoadCursor(NULL, lpszCursorName); }

BOOL CWinApp::InitApplication() { return TRUE; }
BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return m_nExitCode; }

BOOL CWinApp::InitModule() {
    if (m_bInitialized) return TRUE;
    m_bInitialized = TRUE;
    GetAppName();
    return InitApplication() && InitInstance();
}

BOOL CWinApp::OnIdle(LONG lCount) {
    if (lCount == 0) AfxDeleteTempMaps();
    return FALSE;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg) {
    for (HWND hWnd = pMsg->hwnd; hWnd; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (pWnd != nullptr && pWnd->PreTranslateMessage(pMsg)) return TRUE;
        if (m_pMainWnd != nullptr && hWnd == m_pMainWnd->m_hWnd) break;
    }
    return FALSE;
}

int CWinApp::Run() {
    MSG msg;
    LONG idleCount = 0;
    for (;;) {
        while (!::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(idleCount++)) break;
        }
        if (!::GetMessage(&msg, NULL, 0, 0)) {
            m_nExitCode = static_cast<int>(msg.wParam);
            return ExitInstance();
        }
        if (!PreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
        idleCount = 0;
    }
}

int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) return -1;
    if (hInstance) app->m_hInstance = hInstance;
    app->m_hPrevInstance = hPrevInstance;
    if (lpCmdLine != nullptr) app->m_lpCmdLine = lpCmdLine;
    app->m_nCmdShow = nCmdShow;
    if (!app->InitModule()) {
        if (app->m_pMainWnd != nullptr) app->m_pMainWnd->DestroyWindow();
        return app->ExitInstance();
    }
    return app->Run();
}
