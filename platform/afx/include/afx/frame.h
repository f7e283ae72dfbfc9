// Frame windows: CFrameWnd (a top-level window with a menu, accelerators, control bars and a
// view), CMDIFrameWnd (a wrapper of an MDI frame; a module attaches one to the host's frame,
// without subclassing it) and CMDIChildWnd (made through the MDI client's WM_MDICREATE).
//
// Commands reaching a frame go to its active view (which hands them on to its document), then
// to the frame itself, then to the application. A command from a menu, an accelerator or a post
// whose update handler disables it does not run (CWnd::OnCommand). With m_bAutoMenuEnable, a
// pop-up menu about to open has each item updated: greyed when its update handler says so, or
// when nobody handles the command.
#pragma once

#include "afx/cmdtarget.h"
#include "afx/collections.h"
#include "afx/wnd.h"
#include "win/accelerators.h"
#include "win/cursor.h"

#pragma GCC visibility push(hidden)

class CControlBar;
class CDocTemplate;
class CDocument;
class CView;

// The ids of a frame's children.
constexpr UINT AFX_IDW_TOOLBAR = 0xE800;
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;

// The style bit a frame uses to put its document's title in its caption.
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;

// What a frame is made with: the view it makes, the document and template that view belongs to.
struct CCreateContext {
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd() = default;

    static const CRect rectDefault;

    BOOL m_bAutoMenuEnable = TRUE;
    HACCEL m_hAccelTable;

    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* pParentWnd = nullptr, LPCSTR lpszMenuName = nullptr,
                DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);
    // A frame from the resources of id nIDResource: its menu, accelerators and title (string
    // nIDResource), and its icon when there is one.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);

    CView* GetActiveView() const;
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    virtual CFrameWnd* GetActiveFrame();
    // The view and its document get OnInitialUpdate; the frame is shown.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    // Lays out the control bars along the top and the view in the rest of the client area.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    void SetTitle(LPCSTR lpszTitle) { m_strTitle = lpszTitle; }
    CString GetTitle() const { return m_strTitle; }
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // The frame's accelerators are translated before its children (a form view) see the key.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Control bars register themselves with their frame for the layout.
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);

protected:
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    void PostNcDestroy() override;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnClose();
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    void OnSetFocus(CWnd* pOldWnd);

    CView* m_pViewActive = nullptr;
    CString m_strTitle;
    UINT m_nIDHelp = 0;
    CPtrList m_listControlBars;

    DECLARE_MESSAGE_MAP()
};

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIFrameWnd)
public:
    HWND m_hWndMDIClient;

    // The active MDI child as this module's object (a temporary one for another module's child).
    CWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
    void MDIActivate(CWnd* pWndActivate);
    void MDIMaximize(CWnd* pWnd);
    void MDIRestore(CWnd* pWnd);
    void MDINext();

    CFrameWnd* GetActiveFrame() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
};

class CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    // Asks the parent frame's MDI client to make the child (WM_MDICREATE); the window comes
    // through this object's message map from its first message.
    virtual BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName,
                        DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault,
                        CMDIFrameWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    CMDIFrameWnd* GetMDIFrame() const;
    void MDIDestroy();
    void MDIActivate();
    void MDIMaximize();
    void MDIRestore();

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL DestroyWindow() override;

private:
    CMDIFrameWnd* m_pMDIFrame = nullptr;
};

#pragma GCC visibility pop
