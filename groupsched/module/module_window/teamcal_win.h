// CTeamCalWin: TEAMCAL's module window, the one MDI child that the host shows for the module.
// From top to bottom it holds the button bar, the schedule view and, below the box splitter, at
// most one pane: the inbox or the outbox. It logs the user in when it is made, dispatches the
// module's commands from the host's menu (MM_MENUCOMMAND runs as WM_COMMAND) and its button bar,
// and answers the host's window messages. While it exists the module-wide window pointer names
// it; when it goes the host is told (HM_MODULEWINDOWCLOSED). INBOX, OUTBOX and BOX HEIGHT keep
// its pane for the next window, ViewAllUsers its view-all-members value.
#pragma once

#include <memory>

#include "afx/frame.h"
#include "groupsched/data/connection/connection_view.h"
#include "groupsched/module/module_window/module_window_panes.h"
#include "host/module_contract.h"

#pragma GCC visibility push(hidden)

class CGroupButtonBar;
class CWorkgroupEntry;
class CInboxWnd;
class CMemberScheduleView;
class COutboxListBox;
class COutboxWnd;
class CSplitterBar;

class CTeamCalWin : public CMDIChildWnd, public teamcal::ConnectionView {
public:
    CTeamCalWin();
    ~CTeamCalWin() override;

    // Makes the window in the host's rectangle with the host's style bits and the module's own,
    // under the host-frame wrapper; its handle, or 0 (and no object left) when it was not made.
    static HWND Make(const HOSTMODULEPARAMS& params, CMDIFrameWnd* parent);

    // teamcal::ConnectionView
    int ViewAllMembers() const override { return m_viewAllMembers; }
    void SetViewAllMembers(int viewAll) override;
    void AddWorkgroupEntry(int workgroupIndex, bool online) override;
    void RemoveWorkgroupEntries(int workgroupIndex) override;
    void ReloadOutbox() override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSetFocus(CWnd* pOldWnd);
    LRESULT OnMenuCommand(WPARAM wParam, LPARAM lParam);
    LRESULT OnUpdateMenuState(WPARAM wParam, LPARAM lParam);
    LRESULT OnNetworkUpdateMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnAnsweredWithZero(WPARAM wParam, LPARAM lParam);
    // The host's messages for the schedule view (teamcal_win_schedule.cpp).
    LRESULT OnDateChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnHostScheduleChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnColorsChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnRefreshView(WPARAM wParam, LPARAM lParam);
    void PostNcDestroy() override;

    // Commands (teamcal_win_commands.cpp).
    void OnHelpButton();
    void OnCurrentTopic();
    void OnCommandWithoutAction();
    // The schedule view's commands (teamcal_win_schedule.cpp): expand a workgroup or connect to a
    // member; collapse or disconnect; show the request behind the grid's selected appointment.
    void OnConnect();
    void OnDisconnect();
    void OnAppointmentInformation();
    // The member information of the selected member or resource line, under the site lock while
    // its dialog is up.
    void OnMemberInformation();
    void OnGetNewRequests();
    void OnRefreshSchedules();
    void OnLocateGroupFiles();
    void OnViewAllMembers();
    void OnViewInbox();
    void OnViewOutbox();
    // With the focus in the grid: deletes its selected appointment through the schedule view;
    // with the focus in the outbox list: withdraws its selected request.
    void OnDeleteAppointment();
    // Reloads the shown schedules, then runs the Create Group Appointment dialog over the
    // workgroup list; the outbox, when shown, lists what it sent.
    void OnCreateAppointment();
    void OnCaptureMembers();
    // Group Scheduling Preferences, which takes the site lock itself to save.
    void OnPreferences();
    // Change User Password for the workgroup of the workgroup list's selected entry; nothing
    // without one.
    void OnChangeUserPassword();
    void OnBoxSplitterMoved();

    DECLARE_MESSAGE_MAP()

private:
    // Panes and the box splitter (teamcal_win_panes.cpp).
    CRect ClientRect() const;
    // Lays the children out for the client size: the view under the bar and, with a pane, the
    // splitter and the pane below it.
    void LayOut(int width, int height);
    void LayOutForClientSize();
    // Makes the splitter (its place from BOX HEIGHT, the suggestion as default) or, when it
    // exists, moves it to the suggested top; the splitter's top.
    int PlaceBoxSplitter(int suggestedTop);
    void RemoveBoxSplitter();
    void ShowInboxPane(const CRect& rect);
    void ShowOutboxPane(const CRect& rect);
    void HideInboxPane();
    void HideOutboxPane();
    CRect PaneRect(CWnd& pane) const;
    // The outbox pane's list while the outbox is shown, else null.
    COutboxListBox* OutboxList() const;
    // True while the outbox list has a selected line (Delete Appointment withdraws it).
    bool HasSentRequestSelected() const;
    // The waiting requests applied while the inbox is shown.
    void ApplyWaitingRequests();
    // The schedule view's selected list entry, null when none.
    CWorkgroupEntry* SelectedEntry() const;
    bool GridHasFocus() const;
    bool GridHasSelectedCell() const;
    // The character metrics of the window's font, for the schedule view's columns and rows.
    void MeasureCharacterMetrics();
    // MM_UPDATEMENUSTATE's rules for the commands that depend on the schedule view.
    void UpdateScheduleMenuStates(HMENU menu) const;

    std::unique_ptr<CMemberScheduleView> m_scheduleView;
    std::unique_ptr<CInboxWnd> m_inbox;
    ModuleWindowPanes m_requestPanes{m_inbox, *this};  // registered while the window exists
    std::unique_ptr<COutboxWnd> m_outbox;
    int m_viewAllMembers;
    bool m_inboxShown = false;
    bool m_outboxShown = false;
    SHORT m_hostWindowNumber = 0;
    std::unique_ptr<CGroupButtonBar> m_buttonBar;
    std::unique_ptr<CSplitterBar> m_boxSplitter;
    int m_boxHeight;
    bool* m_deleted = nullptr;  // set when the object goes while Make still waits on it
};

#pragma GCC visibility pop
