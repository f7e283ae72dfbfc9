// The texts the site connection and the log-in show: the strings of the module's string table
// (id and text, for whoever assembles the table), the captions and the chooser's status lines.
#pragma once

#include "groupsched/data/dialogs/teamcal_caption.h"
#include "win/resources.h"

namespace teamcal {

inline constexpr layer::StringResource kSiteAlreadyExistsString{
    1, "A workgroup already exists in this directory!  Select another directory."};
inline constexpr layer::StringResource kNoSiteFoundString{2, "No workgroup files were found in this directory!"};
inline constexpr layer::StringResource kMemberNotFoundString{
    16, "Your membership entry could not be found!  Check the login name and try again or contact your "
        "workgroup administrator."};
inline constexpr layer::StringResource kWrongPasswordString{
    37, "The password is incorrect.  Enter a new password and try again or see your system administrator."};
inline constexpr layer::StringResource kNoSitePathString{
    47, "Group Scheduling cannot find the directory containing the workgroup files.  To specify this "
        "directory, select the \"Locate Group Files\" menu option."};
inline constexpr layer::StringResource kSiteMissingString{
    48, "Group Scheduling cannot find the directory containing the workgroup files.  Either the file server "
        "is currently not available or the workgroup files have been moved to a different location."};
inline constexpr layer::StringResource kPasswordValidationErrorString{49, "Password Validation Error"};
inline constexpr layer::StringResource kConfirmationDiffersString{
    50, "The password confirmation does not match the password."};

inline constexpr const char kCreateGroupFilesTitle[] = "Create Group Files";
inline constexpr const char kLocateGroupFilesTitle[] = "Locate Group Files";
inline constexpr const char kLoginOperation[] = "login";

inline constexpr const char kDirectoryHasSiteStatus[] = "Directory contains workgroup files.";
inline constexpr const char kDirectoryHasNoSiteStatus[] = "Directory does not contain workgroup files.";
// Shown instead when the current directory does not fit the path text: it cannot be chosen.
inline constexpr const char kDirectoryTooLongStatus[] = "Directory path is too long.";

}  // namespace teamcal
