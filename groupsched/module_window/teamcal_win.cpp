#include "groupsched/module_window/teamcal_win.h"

#include "afx/afxwin.h"
#include "groupsched/module/host_handles.h"
#include "groupsched/module/host_interface/module_commands.h"
#include "groupsched/module/host_interface/teamcal_app.h"
#include "groupsched/module/host_interface/teamcal_resource_ids.h"
#include "groupsched/module/module_state.h"
#include "win/windows.h"

namespace {

// WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_OVERLAPPEDWINDOW, added to the host's bits.
constexpr DWORD kModuleWindowStyle = 0x52CF0000;

}  // namespace

BEGIN_MESSAGE_MAP(CTeamCalWin, CMDIChildWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_MESSAGE(MM_MENUCOMMAND, OnMenuCommand)
    ON_MESSAGE(MM_UPDATEMENUSTATE, OnUpdateMenuState)
END_MESSAGE_MAP()

HWND CTeamCalWin::Make(const HOSTMODULEPARAMS& params, CMDIFrameWnd* parent) {
    auto* window = new CTeamCalWin;
    bool deleted = false;
    window->m_deleted = &deleted;
    window->m_bAutoMenuEnable = FALSE;
    window->m_hostWindowNumber = params.windowNumber;
    const CRect rect(params.left, params.top, params.right, params.bottom);
    if (!window->Create(theApp.ModuleWindowClass(), kModuleWindowTitle, params.style | kModuleWindowStyle, rect,
                        parent)) {
        if (!deleted) delete window;
        return HWND();
    }
    window->m_deleted = nullptr;
    return window->m_hWnd;
}

int CTeamCalWin::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    teamcal::SetModuleWindow(m_hWnd);
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1) {
        teamcal::SetModuleWindow(HWND());
        return -1;
    }
    return 0;
}

void CTeamCalWin::OnDestroy() {
    WinHelp(m_hWnd, kHelpFile, HELP_QUIT, 0);
    teamcal::SetModuleWindow(HWND());
    ::SendMessage(teamcal::HostFrame(), HM_MODULEWINDOWCLOSED, static_cast<WPARAM>(m_hostWindowNumber), -1);
    CMDIChildWnd::OnDestroy();
}

void CTeamCalWin::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

LRESULT CTeamCalWin::OnMenuCommand(WPARAM wParam, LPARAM lParam) { return OnCommand(wParam, lParam); }

// None of the module's commands has its handler in the window yet: each is greyed.
LRESULT CTeamCalWin::OnUpdateMenuState(WPARAM, LPARAM) {
    HMENU menu = ::GetMenu(teamcal::HostFrame());
    for (const ModuleCommand& command : ModuleCommands())
        if (command.id != ID_MODULE_PROMPT) EnableMenuItem(menu, command.id, MF_BYCOMMAND | MF_GRAYED);
    return 0;
}

void CTeamCalWin::PostNcDestroy() {
    if (m_deleted != nullptr) *m_deleted = true;
    CMDIChildWnd::PostNcDestroy();
}
