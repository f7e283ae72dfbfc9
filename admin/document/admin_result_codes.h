// The results of the document's operations that change names, and the site's limits.
#pragma once

enum AdminNameResult : int {
    kNameRefused = 0,  // an argument missing, a name that cannot be stored, or the change refused
    kNameDone = 1,
    kNameInUse = 2,
    kTableFull = 3,
    kNameBlank = 4,
    kSiteFilesFailed = 5,  // the site files could not be opened or written: nothing was changed
};

// Results of CWorkgroupDoc::OpenWorkgroup.
enum AdminOpenResult : int {
    kOpenLockRefused = 0,  // the site lock was not had
    kOpened = 1,
    kOpenNoSite = 2,  // no usable directory, or no WGSTATUS.FIL in it
};

inline constexpr int kMaxWorkgroups = 30;
inline constexpr int kMaxMembers = 30;  // users and resources together
