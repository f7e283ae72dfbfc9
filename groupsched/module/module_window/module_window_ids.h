// The module window's children, private messages and commands.
#pragma once

#include "afx/frame.h"
#include "win/types.h"

// The button bar's picture strip: one image for each button, 16 x 15 pixels, left to right.
constexpr WORD IDB_BUTTON_BAR = 104;

// Children: the button bar at the top, the schedule view, the splitter above the pane, the panes.
constexpr UINT IDW_BUTTON_BAR = AFX_IDW_TOOLBAR;
constexpr UINT IDW_SCHEDULE_VIEW = 1003;
constexpr UINT IDC_BOX_SPLITTER = 1006;
constexpr UINT IDW_INBOX_PANE = 1004;
constexpr UINT IDW_OUTBOX_PANE = AFX_IDW_PANE_FIRST + 2;

constexpr int kButtonBarHeight = 27;
constexpr int kBoxSplitterThickness = 5;
constexpr int kSplitterMarkLength = 18;
// The box height of a window just made, before the splitter is placed.
constexpr int kInitialBoxHeight = 100;

// The module's private messages to the window.
constexpr UINT UM_REFRESHVIEW = 0x4E66;
constexpr UINT UM_RESERVED_4E6C = 0x4E6C;  // answered 0, nothing done

// Module commands the window dispatches.
enum : UINT {
    ID_HELP_BUTTON = 1000,
    ID_CONNECT = 1001,
    ID_DISCONNECT = 1002,
    ID_CREATE_APPOINTMENT = 1003,
    ID_EDIT_APPOINTMENT = 1004,
    ID_DELETE_APPOINTMENT = 1005,
    ID_REFRESH_LOCAL = 1008,
    ID_GET_NEW_REQUESTS = 1009,
    ID_REFRESH_SCHEDULES = 1010,
    ID_LOCATE_GROUP_FILES = 1012,
    ID_LEAVE_WORKGROUP = 1014,
    ID_VIEW_ALL_MEMBERS = 1015,
    ID_VIEW_INBOX = 1016,
    ID_CAPTURE_MEMBERS = 1017,
    ID_MEMBER_INFORMATION = 1018,
    ID_VIEW_OUTBOX = 1019,
    ID_PREFERENCES = 1020,
    ID_CHANGE_USER_PASSWORD = 1021,
    ID_APPOINTMENT_INFORMATION = 40026,
    ID_HELP_CURRENT_TOPIC = 523,
};

// Help topics of CORVAN50.HLP opened by the window itself.
constexpr ULONG_PTR kHelpButtonContext = 6030;
constexpr ULONG_PTR kCurrentTopicContext = 6010;
