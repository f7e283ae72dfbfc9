// The message boxes of the administration dialogs, owned by the dialog: a warning beeps and shows
// the exclamation icon, a stop the stop sound and icon.
#pragma once

#include "win/windows.h"

void WarnBox(HWND owner, const char* text, const char* caption);
void StopBox(HWND owner, const char* text, const char* caption);

// Why the document refused a name change, for one kind of name, and the boxes' caption.
struct NameRefusalTexts {
    const char* invalid;  // refused, or a blank name
    const char* inUse;
    const char* tableFull;
    const char* caption;
};
inline constexpr NameRefusalTexts kWorkgroupRefusals{
    "The specified workgroup name is invalid.", "Workgroup name already used.  Try another name.",
    "Reached the maximum number of workgroups\r\nallowed.  Delete one or more workgroups\r\nand try again.",
    "Cannot Add Workgroup"};
inline constexpr NameRefusalTexts kUserRefusals{
    "The specified user name is invalid.", "Member name already used.  Try another name.",
    "Reached the maximum number of members\r\nallowed.  Delete either a user or a resource\r\nand try again.",
    "Cannot Add User"};
inline constexpr NameRefusalTexts kResourceRefusals{
    "The resource user name is invalid.", "Member name already used.  Try another name.",
    "Reached the maximum number of members\r\nallowed.  Delete either a user or a resource\r\nand try again.",
    "Cannot Add Resource"};

// The password dialogs' warnings.
inline constexpr char kConfirmationDiffersText[] = "The password confirmation doesn't match the password.";
inline constexpr char kPasswordValidationCaption[] = "Password Validation Error";

// When the site's files could not be opened or written.
inline constexpr char kSiteFilesFailedText[] =
    "The workgroup directory's files could not be opened or written.\r\nNothing was changed.";

// The stop box for a name-changing result other than done (an AdminNameResult); a result that is
// no AdminNameResult shows nothing.
void ShowNameRefusal(HWND owner, const NameRefusalTexts& texts, int result);
