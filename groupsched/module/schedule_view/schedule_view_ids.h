// The schedule view's children, its private messages and the texts of its boxes.
#pragma once

#include "win/resources.h"
#include "win/types.h"

// The view is the module window's child IDW_SCHEDULE_VIEW; these are its own children.
constexpr UINT IDC_HORIZONTAL_SCROLL = 1;
constexpr UINT IDC_WORKGROUP_LIST = 1001;
constexpr UINT IDC_TIME_HEADER = 1002;
constexpr UINT IDC_VIEW_SPLITTER = 1006;

constexpr int kViewSplitterWidth = 5;

// Sent by the module window's Delete Appointment while the grid has the focus.
constexpr UINT UM_DELETEAPPOINTMENT = 0x4E6A;
// wParam bit 0: scroll the grid so that the time (lParam, seconds since 1970) shows.
constexpr UINT UM_SCROLLTOTIME = 0x4E6B;

// The commands the workgroup list posts to the module window.
constexpr UINT kConnectCommand = 1001;
constexpr UINT kDisconnectCommand = 1002;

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

inline constexpr const char kConfirmDeleteAppointmentCaption[] = "Confirm Delete";
inline constexpr const char kMemberColumnTitle[] = "Member";

}  // namespace teamcal
