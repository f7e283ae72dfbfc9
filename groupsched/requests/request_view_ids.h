// Templates and control ids of the request view dialog and of the Notes dialog.
#pragma once

// Request view templates.
constexpr int IDD_REQUEST_CONFIRM = 133;   // "Group Appointment Request"
constexpr int IDD_REQUEST_DELETED = 138;   // "Group Appointment Deleted"
constexpr int IDD_REQUEST_WITHDRAWN = 139; // "Group Appointment Deleted", to remove or keep
constexpr int IDD_REQUEST_ADDED = 140;     // "Group Appointment Added"
constexpr int IDD_REQUEST_CONFLICT = 141;  // "Appointment Conflict"
constexpr int IDD_REQUEST_INFO = 1537;     // "View Group Appointment Information"
constexpr int IDD_NOTES = 137;             // "Notes"

// Request view controls.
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

// The Notes dialog's host multi-line edit.
constexpr int IDC_NOTES_TEXT = 1057;

// Help of CORVAN50.HLP.
constexpr unsigned long kRequestViewHelpContext = 6090;
constexpr unsigned long kNotesHelpContext = 6060;
