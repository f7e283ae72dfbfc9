// The texts of the main window's boxes.
#pragma once

inline constexpr char kMissingSiteFilesText[] = "All of the necessary workgroup files are not present.";
inline constexpr char kMissingSiteFilesCaption[] = "Cannot Open the Workgroup Files";
inline constexpr char kInvalidPasswordText[] = "The password you entered is invalid.";
inline constexpr char kInvalidPasswordCaption[] = "Invalid Password";
inline constexpr char kOpenGroupFilesTitle[] = "Open Group Files";

inline constexpr char kWorkgroupLimitText[] =
    "Reached the maximum number of workgroups\r\nallowed.  Delete one or more workgroups\r\nand try again.";
inline constexpr char kAddWorkgroupCaption[] = "Cannot Add Workgroup";
inline constexpr char kDeleteWorkgroupQuestion[] = "Are you sure you want to delete workgroup %s?";
inline constexpr char kDeleteWorkgroupCaption[] = "Delete Workgroup";

inline constexpr char kMemberLimitText[] =
    "Reached the maximum number of members\r\nallowed.  Delete either a user or a resource\r\nand try again.";
inline constexpr char kAddUserCaption[] = "Cannot Add User";
inline constexpr char kNoOwnerText[] =
    "Resources require owners.  Cannot add a resource\r\nuntil at least one user is added first.";
inline constexpr char kAddResourceCaption[] = "Cannot Add Resource";

inline constexpr char kOwnerOfResourcesText[] = "User %s is the owner of the following resource(s):\n\r\n\r";
inline constexpr char kCannotDeleteOwnerClosing[] =
    "\n\rCannot delete this user until each resource is\n\rre-assigned to a new owner.";
inline constexpr char kCannotDeleteUserCaption[] = "Cannot Delete User";
inline constexpr char kDeleteMemberQuestion[] = "Are you sure you want to delete member %s?";
inline constexpr char kDeleteMemberCaption[] = "Delete Member";
// The owner box's text stays shorter than this.
constexpr int kOwnerBoxTextLimit = 518;

inline constexpr char kAssignFailedText[] =
    "Unable to make assignment due to internal errors.\r\nTry closing and restarting the application again.";
inline constexpr char kAssignFailedCaption[] = "Cannot Make Assignment";

inline constexpr char kInvalidPurgeDateText[] = "The purge date is not a valid date.  Type it as MM/DD/YYYY.";
inline constexpr char kPurgeAppointmentsCaption[] = "Purge Appointments";
