#include "admin/frame/admin_win.h"

#include "admin/app/command_help.h"
#include "admin/crewdesk_ids.h"
#include "admin/dialogs/about_dlg.h"

IMPLEMENT_DYNCREATE(CAdminWin, CFrameWnd)

BEGIN_MESSAGE_MAP(CAdminWin, CFrameWnd)
    ON_WM_ENTERIDLE()
    ON_COMMAND(ID_ADMIN_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_ADMIN_FILE_OPEN, OnFileOpen)
    ON_COMMAND(ID_ADMIN_CHANGE_PASSWORD, OnChangePassword)
    ON_COMMAND(ID_ADMIN_REBUILD, OnRebuildFiles)
    ON_COMMAND(ID_ADMIN_PURGE, OnPurgeAppointments)
    ON_COMMAND(ID_ADMIN_EXIT, OnExit)
    ON_COMMAND(ID_ADMIN_ADD_WORKGROUP, OnAddWorkgroup)
    ON_COMMAND(ID_ADMIN_EDIT_WORKGROUP, OnEditWorkgroup)
    ON_COMMAND(ID_ADMIN_DELETE_WORKGROUP, OnDeleteWorkgroup)
    ON_COMMAND(ID_ADMIN_ASSIGN, OnAssign)
    ON_COMMAND(ID_ADMIN_UNASSIGN, OnUnassign)
    ON_COMMAND(ID_ADMIN_ADD_USER, OnAddUser)
    ON_COMMAND(ID_ADMIN_ADD_RESOURCE, OnAddResource)
    ON_COMMAND(ID_ADMIN_EDIT_MEMBER, OnEditMember)
    ON_COMMAND(ID_ADMIN_DELETE_MEMBER, OnDeleteMember)
    ON_COMMAND(ID_ADMIN_HELP_CONTENTS, OnHelpContents)
    ON_COMMAND(ID_ADMIN_ABOUT, OnAbout)
    ON_UPDATE_COMMAND_UI(ID_ADMIN_CHANGE_PASSWORD, OnUpdateSiteOpen)
    ON_UPDATE_COMMAND_UI(ID_ADMIN_REBUILD, OnUpdateSiteOpen)
    ON_UPDATE_COMMAND_UI(ID_ADMIN_PURGE, OnUpdateSiteOpen)
    ON_UPDATE_COMMAND_UI(ID_ADMIN_ADD_WORKGROUP, OnUpdateSiteOpen)
    ON_UPDATE_COMMAND_UI(ID_ADMIN_ADD_USER, OnUpdateSiteOpen)
    ON_UPDATE_COMMAND_UI(ID_ADMIN_ADD_RESOURCE, OnUpdateSiteOpen)
    ON_UPDATE_COMMAND_UI(ID_ADMIN_EDIT_WORKGROUP, OnUpdateWorkgroupChosen)
    ON_UPDATE_COMMAND_UI(ID_ADMIN_DELETE_WORKGROUP, OnUpdateWorkgroupChosen)
    ON_UPDATE_COMMAND_UI(ID_ADMIN_ASSIGN, OnUpdateAssign)
    ON_UPDATE_COMMAND_UI(ID_ADMIN_UNASSIGN, OnUpdateUnassign)
    ON_UPDATE_COMMAND_UI(ID_ADMIN_EDIT_MEMBER, OnUpdateMemberChosen)
    ON_UPDATE_COMMAND_UI(ID_ADMIN_DELETE_MEMBER, OnUpdateMemberChosen)
END_MESSAGE_MAP()

namespace {

// Visible, caption, system menu, sizing border and minimize box: no maximize box, and no
// document title in the caption.
constexpr DWORD kAdminWindowStyle = WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX;
static_assert(kAdminWindowStyle == 0x10CE0000);

}  // namespace

// A missing controls.dll is not reported: only the purge dialog's date control is then missing.
CAdminWin::CAdminWin() : m_hControls(::LoadLibrary("controls.dll")) {}

CAdminWin::~CAdminWin() {
    if (m_hControls.value() > HINSTANCE_ERROR.value()) ::FreeLibrary(m_hControls);
}

BOOL CAdminWin::LoadFrame(UINT nIDResource, DWORD, CWnd* pParentWnd, CCreateContext* pContext) {
    return CFrameWnd::LoadFrame(nIDResource, kAdminWindowStyle, pParentWnd, pContext);
}

void CAdminWin::OnUpdateFrameTitle(BOOL) { CFrameWnd::OnUpdateFrameTitle(FALSE); }

LRESULT CAdminWin::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && IsCommandHelpMode()) {
        ShowCommandHelp(m_hWnd, LOWORD(wParam));
        return 0;
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
}

// F1 held while a menu item is highlighted: the menu closes on that item (Enter) and its command
// arrives in help mode. Once the mode is set, a pop-up opened that way waits for the next choice.
void CAdminWin::OnEnterIdle(UINT nWhy, CWnd* pWho) {
    CFrameWnd::OnEnterIdle(nWhy, pWho);
    if (nWhy != MSGF_MENU || ::GetKeyState(VK_F1) >= 0 || IsCommandHelpMode()) return;
    SetCommandHelpMode(true);
    PostMessage(WM_KEYDOWN, VK_RETURN, 0);
}

CWorkgroupDoc* CAdminWin::GetWorkgroupDoc() { return dynamic_cast<CWorkgroupDoc*>(GetActiveDocument()); }

CWorkgroupView* CAdminWin::GetWorkgroupView() const { return dynamic_cast<CWorkgroupView*>(GetActiveView()); }

bool CAdminWin::SiteOpen() {
    CWorkgroupDoc* doc = GetWorkgroupDoc();
    return doc != nullptr && doc->IsOpen();
}

CMemberListBox* CAdminWin::MemberListWithFocus() const {
    CWorkgroupView* view = GetWorkgroupView();
    if (view == nullptr) return nullptr;
    const HWND focus = ::GetFocus();
    if (focus == view->m_assignedList.m_hWnd) return &view->m_assignedList;
    if (focus == view->m_unassignedList.m_hWnd) return &view->m_unassignedList;
    return nullptr;
}

void CAdminWin::FillMemberLists() {
    CWorkgroupView* view = GetWorkgroupView();
    if (view == nullptr) return;
    view->FillAssignedList();
    view->FillUnassignedList();
    UpdateArrowButtons();
}

void CAdminWin::RefillMembers() {
    CWaitCursor wait;
    FillMemberLists();
}

void CAdminWin::Refill() {
    CWorkgroupView* view = GetWorkgroupView();
    if (view == nullptr) return;
    CWaitCursor wait;
    view->FillWorkgroupCombo();
    FillMemberLists();
}

void CAdminWin::UpdateArrowButtons() {
    CWorkgroupView* view = GetWorkgroupView();
    if (view == nullptr) return;
    view->UpdateAssignButton();
    view->UpdateUnassignButton();
}

int CAdminWin::BeepAndBox(const std::string& text, const char* caption, UINT style) {
    ::MessageBeep(style & MB_ICONMASK);
    return ::MessageBox(m_hWnd, text.c_str(), caption, style);
}

void CAdminWin::OnExit() {
    if (CWorkgroupDoc* doc = GetWorkgroupDoc(); doc != nullptr && doc->IsOpen()) doc->CloseWorkgroup();
    PostMessage(WM_CLOSE);
}

void CAdminWin::OnHelpContents() { ::WinHelp(m_hWnd, kCommandHelpFile, HELP_CONTEXT, kHelpContents); }

void CAdminWin::OnAbout() {
    CAboutDlg dialog(this);
    dialog.DoModal();
}

void CAdminWin::OnUpdateSiteOpen(CCmdUI* pCmdUI) { pCmdUI->Enable(SiteOpen()); }

void CAdminWin::OnUpdateWorkgroupChosen(CCmdUI* pCmdUI) {
    CWorkgroupView* view = GetWorkgroupView();
    pCmdUI->Enable(SiteOpen() && view != nullptr && view->m_workgroupList.GetCount() > 0);
}

void CAdminWin::OnUpdateAssign(CCmdUI* pCmdUI) {
    CWorkgroupView* view = GetWorkgroupView();
    pCmdUI->Enable(SiteOpen() && view != nullptr && view->m_unassignedList.GetCurSel() >= 0 &&
                   view->m_workgroupList.GetCurSel() >= 0);
}

void CAdminWin::OnUpdateUnassign(CCmdUI* pCmdUI) {
    CWorkgroupView* view = GetWorkgroupView();
    pCmdUI->Enable(SiteOpen() && view != nullptr && view->m_assignedList.GetCurSel() >= 0 &&
                   view->m_workgroupList.GetCurSel() >= 0);
}

void CAdminWin::OnUpdateMemberChosen(CCmdUI* pCmdUI) {
    const CListBox* list = MemberListWithFocus();
    pCmdUI->Enable(SiteOpen() && list != nullptr && list->GetCurSel() >= 0);
}
