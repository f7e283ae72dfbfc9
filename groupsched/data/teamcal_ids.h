// TEAMCAL's ids, for every layer: dialog templates, controls by dialog and window, commands,
// private messages, strings, and bitmaps, icons, cursors and menus; then the help topics and the
// few sizes and texts that belong with the windows named here.
#pragma once

#include "afx/frame.h"
#include "win/messages.h"
#include "win/resources.h"
#include "win/types.h"

// ---- Dialog templates -------------------------------------------------------------------------

// The site connection dialogs.
constexpr WORD IDD_WORKGROUP_DIRECTORY = 1536;
constexpr WORD IDD_ADMIN_PASSWORD = 122;  // "Create Administrator Password"
constexpr WORD IDD_LOGIN = 165;           // "Login To Workgroups"

// Requests.
constexpr int IDD_REQUEST_CONFIRM = 133;    // "Group Appointment Request"
constexpr int IDD_REQUEST_DELETED = 138;    // "Group Appointment Deleted"
constexpr int IDD_REQUEST_WITHDRAWN = 139;  // "Group Appointment Deleted", to remove or keep
constexpr int IDD_REQUEST_ADDED = 140;      // "Group Appointment Added"
constexpr int IDD_REQUEST_CONFLICT = 141;   // "Appointment Conflict"
constexpr int IDD_REQUEST_INFO = 1537;      // "View Group Appointment Information"
constexpr int IDD_NOTES = 137;              // "Notes"

// The module.
constexpr int IDD_CREATE_GROUP_APPOINTMENT = 112;  // "Create Group Appointment"
constexpr int IDD_FIND_TIME = 131;                 // "Find Time"
constexpr int IDD_REMOTE_USER = 159;               // "Remote User"
constexpr int IDD_EDIT_GROUP_APPOINTMENT = 145;    // "Edit Group Appointment"
constexpr WORD IDD_APPOINTMENT_INFO = 111;         // the grid's appointment pop-up
constexpr WORD IDD_MEMBER_PASSWORD = 128;          // the schedule view's "Password"
constexpr WORD IDD_PREFERENCES = 129;              // "Group Scheduling Preferences"
constexpr WORD IDD_CHANGE_PASSWORD = 166;          // "Change User Password   "
constexpr WORD IDD_USER_INFO = 163;                // "View User Information"
constexpr WORD IDD_RESOURCE_INFO = 164;            // "View Resource Information"
constexpr WORD IDD_PROGRESS = 118;                 // the progress dialog

// ---- Controls, by dialog ----------------------------------------------------------------------

// The workgroup directory chooser.
constexpr int IDC_DIRECTORY_STATUS = 1103;
// Create Administrator Password.
constexpr int IDC_ADMIN_PASSWORD = 1033;
constexpr int IDC_ADMIN_CONFIRM = 1104;
// Login To Workgroups.
constexpr int IDC_LOGIN_NAME = 1031;
constexpr int IDC_LOGIN_PASSWORD = 1033;
constexpr int IDC_LOGIN_SAVE_PASSWORD = 1097;
// The Help button of the password and log-in dialogs.
constexpr int IDC_CONNECTION_HELP = 523;

// The request view dialogs.
constexpr int IDC_REQUEST_DESCRIPTION = 1003;
constexpr int IDC_REQUEST_TIME = 1005;
constexpr int IDC_REQUEST_LENGTH = 1006;
constexpr int IDC_REQUEST_DATE = 1047;
constexpr int IDC_REQUEST_VIEW_NOTES = 1057;
constexpr int IDC_REQUEST_VIEW_INVITEES = 1058;
constexpr int IDC_REQUEST_MAKER = 1059;
constexpr int IDC_REQUEST_ATTENDANCE = 1061;
constexpr int IDC_REQUEST_CONFIRM = 1062;
constexpr int IDC_REQUEST_REJECT = 1063;
constexpr int IDC_HELP_BUTTON = 523;
// Notes: the host's multi-line edit.
constexpr int IDC_NOTES_TEXT = 1057;

// Create Group Appointment.
constexpr int IDC_GROUP_DESCRIPTION = 1003;
constexpr int IDC_GROUP_START_TIME = 1005;
constexpr int IDC_GROUP_LENGTH = 1006;
constexpr int IDC_GROUP_FIND_TIME = 1010;
constexpr int IDC_GROUP_INVITED = 1011;
constexpr int IDC_GROUP_MEMBERS = 1040;
constexpr int IDC_GROUP_WORKGROUPS = 1042;
constexpr int IDC_GROUP_REMOTE_USERS = 1043;
constexpr int IDC_GROUP_ADD_REMOVE = 1044;
constexpr int IDC_GROUP_DATE = 1047;
constexpr int IDC_GROUP_NOTES = 1057;
constexpr int IDC_GROUP_MANDATORY = 1060;
constexpr int IDC_GROUP_OPTIONAL = 1061;
constexpr int IDC_GROUP_INCLUDE_LIST = 1077;

// Find Time.
constexpr int IDC_FIND_START = 1005;
constexpr int IDC_FIND_END = 1006;
constexpr int IDC_FIND_DATE = 1047;
constexpr int IDC_FIND_LIMIT = 1049;
constexpr int IDC_FIND_RESULTS = 1050;
constexpr int IDC_FIND_SEARCH = 1051;
constexpr int IDC_FIND_START_LABEL = 1052;
constexpr int IDC_FIND_END_LABEL = 1053;
constexpr int IDC_FIND_LENGTH = 1055;

// Remote User.
constexpr int IDC_REMOTE_NAME = 1031;
constexpr int IDC_REMOTE_ADDRESS_BOOK = 1045;
constexpr int IDC_REMOTE_STATEMENT_LABEL = 1081;
constexpr int IDC_REMOTE_STATEMENT = 1082;
constexpr int IDC_REMOTE_ADDED = 1085;
constexpr int IDC_REMOTE_ADD = 1044;
constexpr int IDC_REMOTE_REMOVE = 1026;

// The grid's appointment pop-up.
constexpr int IDC_APPT_INFO_DESCRIPTION = 1003;
constexpr int IDC_APPT_INFO_START = 1005;
constexpr int IDC_APPT_INFO_LENGTH = 1006;

// The schedule view's Password dialog.
constexpr int IDC_MEMBER_PASSWORD = 1033;

// Group Scheduling Preferences.
constexpr int IDC_PREF_VIEW_ONLY = 1038;
constexpr int IDC_PREF_READ_ONLY = 1036;
constexpr int IDC_PREF_FULL_ACCESS = 1037;
constexpr int IDC_PREF_NOTIFY_CHANGES = 1039;
constexpr int IDC_PREF_INTERVAL = 1087;
constexpr int IDC_PREF_NOTIFY_REQUESTS = 1076;
constexpr int IDC_PREF_PURGE_OUTBOX = 1077;
constexpr int IDC_PREF_PURGE_DAYS_LABEL = 1086;
constexpr int IDC_PREF_PURGE_DAYS = 1088;
constexpr int IDC_PREF_MAKER_ATTENDS = 1102;
// Change User Password.
constexpr int IDC_OLD_PASSWORD = 1100;
constexpr int IDC_NEW_PASSWORD = 1101;
constexpr int IDC_CONFIRM_PASSWORD = 1102;
// The Help button of both.
constexpr int IDC_PREF_HELP = 523;

// View User Information and View Resource Information: a user's fields; in the resource's
// dialog they are the owner's.
constexpr int IDC_INFO_NAME = 1031;
constexpr int IDC_INFO_ADDRESS = 1045;
constexpr int IDC_INFO_TITLE = 1088;
constexpr int IDC_INFO_PHONE = 1091;
constexpr int IDC_INFO_LOCATION = 1090;
// View Resource Information only.
constexpr int IDC_INFO_RESOURCE_NAME = 1092;
constexpr int IDC_INFO_RESOURCE_TYPE = 1089;
constexpr int IDC_INFO_SHOW_OWNER = 1094;
constexpr int IDC_INFO_OWNER_GROUP = 1095;
constexpr int IDC_INFO_HELP = 523;

// The progress dialog.
constexpr WORD IDC_PROGRESS_TEXT = 1092;
constexpr WORD IDC_PROGRESS_BAR = 1106;

// ---- Child windows ----------------------------------------------------------------------------

// The module window's: the button bar at the top, the schedule view, the splitter above the pane,
// the panes.
constexpr UINT IDW_BUTTON_BAR = AFX_IDW_TOOLBAR;
constexpr UINT IDW_SCHEDULE_VIEW = 1003;
constexpr UINT IDC_BOX_SPLITTER = 1006;
constexpr UINT IDW_INBOX_PANE = 1004;
constexpr UINT IDW_OUTBOX_PANE = AFX_IDW_PANE_FIRST + 2;
// The inbox pane's list.
constexpr UINT IDC_INBOX_LIST = 1005;

// The schedule view's (itself the module window's IDW_SCHEDULE_VIEW).
constexpr UINT IDC_HORIZONTAL_SCROLL = 1;
constexpr UINT IDC_WORKGROUP_LIST = 1001;
constexpr UINT IDC_TIME_HEADER = 1002;
constexpr UINT IDC_VIEW_SPLITTER = 1006;
constexpr UINT IDC_SCHEDULE_GRID = 1008;

// ---- Commands ---------------------------------------------------------------------------------

// The module as a whole, in the host's module list.
constexpr UINT ID_MODULE_PROMPT = 65535;

// Module commands the module window dispatches.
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

// The commands the schedule view's workgroup list posts to the module window.
constexpr UINT kConnectCommand = 1001;
constexpr UINT kDisconnectCommand = 1002;

// ---- Private messages and notifications -------------------------------------------------------

// The module's to the module window.
constexpr UINT UM_REFRESHVIEW = 0x4E66;
constexpr UINT UM_RESERVED_4E6C = 0x4E6C;  // answered 0, nothing done

// To the schedule view: sent by the module window's Delete Appointment while the grid has the
// focus; and, with wParam bit 0, scroll the grid so that the time (lParam, seconds since 1970)
// shows.
constexpr UINT UM_DELETEAPPOINTMENT = 0x4E6A;
constexpr UINT UM_SCROLLTOTIME = 0x4E6B;

// The progress dialog's: lParam the range (int32), lParam the position (int32), and "show the
// current text".
constexpr UINT PDM_SETRANGE = WM_USER;
constexpr UINT PDM_SETPOSITION = WM_USER + 1;
constexpr UINT PDM_SHOWTEXT = WM_USER + 2;

// The notification a splitter bar sends its parent when a drag ends.
constexpr WORD SBN_MOVED = 1;

// ---- Strings ----------------------------------------------------------------------------------

constexpr UINT IDS_NO_TIMER = 13;
constexpr UINT IDS_NO_DESCRIPTION = 14;
constexpr UINT IDS_NO_INVITEES = 15;
constexpr UINT IDS_MODULE_TITLE = 18;  // "Group Scheduling"
constexpr UINT IDS_CONFIRM_CHANGES = 21;
constexpr UINT IDS_MODULE_NAME = 19;   // "TEAMCAL"
constexpr UINT IDS_DEFAULT_STATEMENT = 31;
constexpr UINT IDS_NAME_NOT_FOUND = 34;
constexpr UINT IDS_MAIL_ERROR = 35;
constexpr UINT IDS_OLD_PASSWORD_WRONG = 39;
constexpr UINT IDS_NEW_PASSWORDS_DIFFER = 40;

// The schedule view's boxes.
namespace teamcal {

inline constexpr layer::StringResource kMemberGoneString{
    4, "This user can no longer be found in the workgroup!  Close the workgroup then re-expand it to update the "
       "user list."};
inline constexpr layer::StringResource kPasswordRefusedString{
    5, "Sorry, the password is incorrect.  You do not have access to this user."};
inline constexpr layer::StringResource kViewOnlyGivenString{
    6, "The password you have typed is incorrect.  You are given view-only status."};
inline constexpr layer::StringResource kNothingSelectedString{
    20, "Action could not be completed because there is no appointment selected."};
inline constexpr layer::StringResource kConfirmDeleteString{27, "Are you sure you want to delete this appointment?"};

}  // namespace teamcal

// ---- Bitmaps, icons, cursors and menus --------------------------------------------------------

// The module's icon, and the same while the host shows it in state 1; two more of each with the
// mark of waiting requests.
constexpr WORD IDI_TEAMCAL = 140;
constexpr WORD IDI_TEAMCAL_STATE1 = 141;
constexpr WORD IDI_TEAMCAL_NEW_REQUESTS = 142;
constexpr WORD IDI_TEAMCAL_STATE1_NEW_REQUESTS = 143;
// Login To Workgroups' icon.
constexpr WORD IDI_LOGIN = 140;

// The menu bar the host shows while the module window is active.
constexpr WORD IDR_TEAMCAL_MENU = 142;

// The button bar's picture strip: one image for each button, 16 x 15 pixels, left to right.
constexpr WORD IDB_BUTTON_BAR = 104;
// The inbox's unread icon (a closed envelope).
constexpr WORD IDB_INBOX_UNREAD = 135;
// 10 x 10 pictures on white of the Edit dialog's invitee list: an answered request.
constexpr WORD IDB_INVITEE_CONFIRMED = 145;  // a check mark
constexpr WORD IDB_INVITEE_REJECTED = 146;   // a red cross
// The workgroup list's 12 x 12 pictures: the kind of each line and, on a connected member's line,
// the access the user has to that member's schedule.
constexpr WORD IDB_KIND_WORKGROUP = 123;  // two persons
constexpr WORD IDB_ACCESS_FULL = 124;     // a pencil
constexpr WORD IDB_KIND_RESOURCE = 150;   // a piece of equipment
constexpr WORD IDB_KIND_USER = 151;       // one person
constexpr WORD IDB_ACCESS_NONE = 169;     // nothing: all transparent
constexpr WORD IDB_ACCESS_READ = 170;     // an open book
constexpr WORD IDB_ACCESS_VIEW = 171;     // binoculars

// The cursors shown over a vertical splitter bar (moves left and right) and a horizontal one.
constexpr WORD IDC_VERTICAL_SPLITTER = 156;
constexpr WORD IDC_HORIZONTAL_SPLITTER = 157;

// ---- Help -------------------------------------------------------------------------------------

// The help file is named in groupsched/data/dialogs/teamcal_help.h.
// Topics the module window opens itself.
constexpr ULONG_PTR kHelpButtonContext = 6030;
constexpr ULONG_PTR kCurrentTopicContext = 6010;
// The request view and Notes dialogs'.
constexpr unsigned long kRequestViewHelpContext = 6090;
constexpr unsigned long kNotesHelpContext = 6060;
constexpr unsigned long kFindTimeHelpContext = 6070;
constexpr unsigned long kRemoteUserHelpContext = 6080;

// ---- Sizes and texts of the windows above -----------------------------------------------------

// The module window.
constexpr int kButtonBarHeight = 27;
constexpr int kBoxSplitterThickness = 5;
constexpr int kSplitterMarkLength = 18;
// The box height of a window just made, before the splitter is placed.
constexpr int kInitialBoxHeight = 100;

// The schedule view.
constexpr int kViewSplitterWidth = 5;
namespace teamcal {
inline constexpr const char kConfirmDeleteAppointmentCaption[] = "Confirm Delete";
inline constexpr const char kMemberColumnTitle[] = "Member";
}  // namespace teamcal

// Create Group Appointment: the invitee pictures' size and the Add/Remove button's two texts.
constexpr int kInviteeBitmapSize = 10;
inline constexpr char kAddText[] = "&Add";
inline constexpr char kRemoveText[] = "&Remove";
namespace teamcal {
inline constexpr const char kConfirmChangesCaption[] = "Confirm Changes";
}  // namespace teamcal
