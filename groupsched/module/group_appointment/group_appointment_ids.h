// The Create Group Appointment dialog's template, controls, message strings and the invitee
// list's pictures.
#pragma once

#include "win/types.h"

constexpr int IDD_CREATE_GROUP_APPOINTMENT = 112;  // "Create Group Appointment"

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

constexpr UINT IDS_NO_DESCRIPTION = 14;
constexpr UINT IDS_NO_INVITEES = 15;
constexpr UINT IDS_MAIL_ERROR = 35;

// 10 x 10 pictures on white of the Edit dialog's invitee list: an answered request.
constexpr WORD IDB_INVITEE_CONFIRMED = 145;  // a check mark
constexpr WORD IDB_INVITEE_REJECTED = 146;   // a red cross
constexpr int kInviteeBitmapSize = 10;

inline constexpr char kAddText[] = "&Add";
inline constexpr char kRemoveText[] = "&Remove";
