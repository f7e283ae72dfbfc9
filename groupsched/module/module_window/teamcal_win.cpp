/*
 * Runs the module's MDI child window: it builds the button bar, the schedule view and an inbox or
 * outbox pane, and routes host messages and menu commands to their handlers. Make creates the
 * object, and OnCreate then builds the children, registers the window for connection and request
 * callbacks, logs the user in and opens a pane. OnDestroy undoes this while the object still
 * exists, and PostNcDestroy ends the object's life. The callbacks that reach a child test its
 * pointer first, because they can come before the child is made or after it is gone.
 */
#include "groupsched/module/module_window/teamcal_win.h"

#include "afx/afxwin.h"
#include "afx/message_map.h"
#include "groupsched/data/connection/workgroup_login.h"
#include "groupsched/data/dialogs/teamcal_caption.h"
#include "groupsched/data/dialogs/teamcal_help.h"
#include "groupsched/data/settings/integer_setting.h"
#include "groupsched/data/state/host_handles.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/host_interface/teamcal_app.h"
#include "groupsched/module/module_window/group_button_bar.h"
#include "groupsched/module/module_window/inbox_wnd.h"
#include "groupsched/module/module_window/new_request_icon.h"
#include "groupsched/module/module_window/outbox_wnd.h"
#include "groupsched/module/module_window/window_commands.h"
#include "groupsched/module/network_update/network_update.h"
#include "groupsched/module/schedule_view/member_schedule_view.h"
#include "groupsched/module/schedule_view/workgroup_list_box.h"
#include "groupsched/module/widgets/splitter_bar.h"
#include "groupsched/requests/request_queues.h"
#include "host/host_records.h"
#include "win/windows.h"

namespace {

// WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_OVERLAPPEDWINDOW, added to the host's bits.
constexpr DWORD kModuleWindowStyle = 0x52CF0000;

}  // namespace

BEGIN_MESSAGE_MAP(CTeamCalWin, CMDIChildWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SETFOCUS()
    ON_MESSAGE(MM_MENUCOMMAND, OnMenuCommand)
    ON_MESSAGE(MM_UPDATEMENUSTATE, OnUpdateMenuState)
    ON_MESSAGE(UM_NETWORKUPDATE, OnNetworkUpdateMessage)
    ON_MESSAGE(MM_DATECHANGED, OnDateChanged)
    ON_MESSAGE(MM_APPOINTMENTCHANGED, OnHostScheduleChanged)
    ON_MESSAGE(MM_SCHEDULECHANGED, OnHostScheduleChanged)
    ON_MESSAGE(MM_COLORSCHANGED, OnColorsChanged)
    ON_MESSAGE(UM_REFRESHVIEW, OnRefreshView)
    ON_MESSAGE(UM_RESERVED_4E6C, OnAnsweredWithZero)
    ON_COMMAND(ID_HELP_BUTTON, OnHelpButton)
    ON_COMMAND(ID_HELP_CURRENT_TOPIC, OnCurrentTopic)
    ON_COMMAND(ID_CONNECT, OnConnect)
    ON_COMMAND(ID_DISCONNECT, OnDisconnect)
    ON_COMMAND(ID_APPOINTMENT_INFORMATION, OnAppointmentInformation)
    ON_COMMAND(ID_MEMBER_INFORMATION, OnMemberInformation)
    ON_COMMAND(ID_EDIT_APPOINTMENT, OnCommandWithoutAction)
    ON_COMMAND(ID_REFRESH_LOCAL, OnCommandWithoutAction)
    ON_COMMAND(ID_LEAVE_WORKGROUP, OnCommandWithoutAction)
    ON_COMMAND(ID_GET_NEW_REQUESTS, OnGetNewRequests)
    ON_COMMAND(ID_REFRESH_SCHEDULES, OnRefreshSchedules)
    ON_COMMAND(ID_LOCATE_GROUP_FILES, OnLocateGroupFiles)
    ON_COMMAND(ID_VIEW_ALL_MEMBERS, OnViewAllMembers)
    ON_COMMAND(ID_VIEW_INBOX, OnViewInbox)
    ON_COMMAND(ID_VIEW_OUTBOX, OnViewOutbox)
    ON_COMMAND(ID_DELETE_APPOINTMENT, OnDeleteAppointment)
    ON_COMMAND(ID_CREATE_APPOINTMENT, OnCreateAppointment)
    ON_COMMAND(ID_CAPTURE_MEMBERS, OnCaptureMembers)
    ON_COMMAND(ID_PREFERENCES, OnPreferences)
    ON_COMMAND(ID_CHANGE_USER_PASSWORD, OnChangeUserPassword)
    ON_CONTROL(SBN_MOVED, IDC_BOX_SPLITTER, OnBoxSplitterMoved)
END_MESSAGE_MAP()

CTeamCalWin::CTeamCalWin()
    : m_viewAllMembers(ReadIntegerSetting(kViewAllUsers)), m_boxHeight(kInitialBoxHeight) {}

// The object goes after its window: the view-all-members value is kept for the next window, and
// whatever is still queued for the user is dropped with it.
CTeamCalWin::~CTeamCalWin() {
    WriteIntegerSetting(kViewAllUsers, m_viewAllMembers);
    teamcal::ModuleRequestQueues().Clear();
}

HWND CTeamCalWin::Make(const HOSTMODULEPARAMS& params, CMDIFrameWnd* parent) {
    auto* window = new CTeamCalWin;
    bool deleted = false;
    // Creation can fail before a window exists or after. In the second case PostNcDestroy has
    // already run and the object is gone, so it reports through this flag and the failure branch
    // deletes only what is still there.
    window->m_deleted = &deleted;
    // OnUpdateMenuState sets the menu states, so the framework must not grey items on its own for
    // want of a handler.
    window->m_bAutoMenuEnable = FALSE;
    window->m_hostWindowNumber = params.windowNumber;
    const CRect rect(params.left, params.top, params.right, params.bottom);
    if (!window->Create(theApp.ModuleWindowClass(), teamcal::kGroupSchedulingCaption, params.style | kModuleWindowStyle, rect,
                        parent)) {
        if (!deleted) delete window;
        return HWND();
    }
    // The flag is a local of this function and the window outlives it, so the pointer must be
    // cleared before returning.
    window->m_deleted = nullptr;
    return window->m_hWnd;
}

// The user is logged in before any request is applied: a waiting request is entered into the
// host schedule only for a user whom the site knows, never while the window opens offline.
int CTeamCalWin::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // Published before anything else is built, so code called during creation can already find the
    // window; a failed base creation takes it back.
    teamcal::SetModuleWindow(m_hWnd);
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1) {
        teamcal::SetModuleWindow(HWND());
        return -1;
    }
    MeasureCharacterMetrics();
    m_buttonBar = std::make_unique<CGroupButtonBar>();
    m_buttonBar->Create(this);
    m_buttonBar->UpdateButtonStates(m_inboxShown, m_outboxShown);

    const CRect client = ClientRect();
    // The splitter's returned top is used from here on, not the half that was asked for. With a
    // client 400 high and a returned top of 200, the box height is 200, the view spans 27 to 200
    // and the pane 205 to 400: the box height includes the splitter's 5 pixels.
    const int splitterTop = PlaceBoxSplitter(client.Height() / 2);
    m_boxHeight = client.Height() - splitterTop;
    m_scheduleView = std::make_unique<CMemberScheduleView>();
    m_scheduleView->Create(this, IDW_SCHEDULE_VIEW, CRect(0, kButtonBarHeight, client.Width(), splitterTop));
    m_scheduleView->ShowAllMembers(m_viewAllMembers);
    // Both registrations come before the login and the waiting requests, so callbacks from either
    // already have a receiver.
    teamcal::RegisterConnectionView(this);
    teamcal::SetModuleRequestPanes(&m_requestPanes);
    const CRect paneRect(0, splitterTop + kBoxSplitterThickness, client.Width(), client.Height());

    // Needs the schedule view in place: AddWorkgroupEntry drops a workgroup that is reported while
    // there is no view.
    LoginToWorkgroups(this);

    // One pane at most is opened. New requests bring up the inbox even if its setting is off, and
    // the inbox wins when both settings are on. The pane must be shown before the waiting requests
    // are applied, because ModuleWindowPanes ignores inbox calls while there is no pane.
    if (ReadIntegerSetting(kInbox) != 0 || HasNewRequests() != 0) {
        ShowInboxPane(paneRect);
        ApplyWaitingRequests();
    } else if (ReadIntegerSetting(kOutbox) != 0) {
        ShowOutboxPane(paneRect);
    } else {
        RemoveBoxSplitter();
    }
    // Posted so that the first update runs from the message loop and not inside window creation.
    PostMessage(UM_NETWORKUPDATE);
    return 0;
}

void CTeamCalWin::OnDestroy() {
    teamcal::QuitHelp(m_hWnd);
    // Cleared before the host is told, so code that runs during that synchronous message no longer
    // finds a window that is closing.
    teamcal::SetModuleWindow(HWND());
    ::SendMessage(teamcal::HostFrame(), HM_MODULEWINDOWCLOSED, static_cast<WPARAM>(m_hostWindowNumber), -1);
    // For the bar and the view alike, the window is destroyed first and its object released after,
    // so the object can still take the closing messages.
    if (m_buttonBar) m_buttonBar->DestroyWindow();
    m_buttonBar.reset();
    if (m_scheduleView) m_scheduleView->DestroyWindow();
    m_scheduleView.reset();
    HideInboxPane();
    HideOutboxPane();
    RemoveBoxSplitter();
    // Another window may have registered itself in the meantime; only this window's own
    // registrations are withdrawn.
    if (teamcal::RegisteredConnectionView() == this) teamcal::RegisterConnectionView(nullptr);
    if (teamcal::ModuleRequestPanes() == &m_requestPanes) teamcal::SetModuleRequestPanes(nullptr);
    CMDIChildWnd::OnDestroy();
}

void CTeamCalWin::OnSize(UINT nType, int cx, int cy) {
    CMDIChildWnd::OnSize(nType, cx, cy);
    // A minimized window reports no useful client size, and laying out to it would squash the
    // children.
    if (nType != SIZE_MINIMIZED) LayOut(cx, cy);
}

void CTeamCalWin::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

// TRUE tells Windows that the background is done. OnPaint fills it, so erasing here as well would
// only flicker; WS_CLIPCHILDREN keeps that fill off the children.
BOOL CTeamCalWin::OnEraseBkgnd(CDC*) { return TRUE; }

void CTeamCalWin::OnSetFocus(CWnd*) {
    // Passes the keyboard on to the workgroup list; without a list the window keeps the focus
    // itself.
    if (m_scheduleView && m_scheduleView->List()) m_scheduleView->List()->SetFocus();
}

// The parameters go on unchanged as those of a WM_COMMAND, so a choice in the host's menu reaches
// the ON_COMMAND entries of the map above.
LRESULT CTeamCalWin::OnMenuCommand(WPARAM wParam, LPARAM lParam) { return OnCommand(wParam, lParam); }

// In the host frame's menu: the commands the window runs enabled, the others greyed; check marks
// on View All Members, Inbox and Outbox while they are on.
LRESULT CTeamCalWin::OnUpdateMenuState(WPARAM, LPARAM) {
    HMENU menu = ::GetMenu(teamcal::HostFrame());
    for (const WindowCommand& command : WindowCommands())
        EnableMenuItem(menu, command.id, MF_BYCOMMAND | (command.available ? MF_ENABLED : MF_GRAYED));
    // Runs after the table, so for an item that both set, this state stands.
    UpdateScheduleMenuStates(menu);
    auto check = [menu](UINT id, bool on) { CheckMenuItem(menu, id, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED)); };
    check(ID_VIEW_ALL_MEMBERS, m_viewAllMembers != 0);
    check(ID_VIEW_INBOX, m_inboxShown);
    check(ID_VIEW_OUTBOX, m_outboxShown);
    return 0;
}

LRESULT CTeamCalWin::OnNetworkUpdateMessage(WPARAM, LPARAM) {
    teamcal::NetworkUpdateWithTimerStopped();
    return 0;
}

LRESULT CTeamCalWin::OnAnsweredWithZero(WPARAM, LPARAM) { return 0; }

void CTeamCalWin::PostNcDestroy() {
    // Set before the base call, which deletes this object; no member may be touched after it.
    if (m_deleted != nullptr) *m_deleted = true;
    CMDIChildWnd::PostNcDestroy();
}

// The value is kept even without a view: OnCreate hands it to the view it makes, and the
// destructor saves it.
void CTeamCalWin::SetViewAllMembers(int viewAll) {
    m_viewAllMembers = viewAll;
    if (m_scheduleView) m_scheduleView->SetViewAllMembers(viewAll);
}

void CTeamCalWin::AddWorkgroupEntry(int workgroupIndex, bool online) {
    if (m_scheduleView) m_scheduleView->AddWorkgroup(workgroupIndex, online);
}

void CTeamCalWin::RemoveWorkgroupEntries(int workgroupIndex) {
    if (m_scheduleView) m_scheduleView->RemoveWorkgroupEntries(workgroupIndex);
}

// Nothing is lost while the pane is hidden, since a new outbox pane reads the list when it is
// made.
void CTeamCalWin::ReloadOutbox() {
    if (m_outbox) m_outbox->ReloadOutbox();
}
