// The openers' pattern for the site's file groups: no site, no object; a group whose files do
// not open gives null quietly; a group whose lock was asked and not had is reported busy (a stop
// beep, and with the module window a task-modal stop box owned by it) and gives null.
#pragma once

#include <utility>

#include "win/windows.h"

enum class BusyBoxKind {
    Plain,  // a plain message box
    Timer,  // through TimerMessageBox, the poll timer stopped while it is up
};

struct SiteFileGroup {
    WORD lockByte;
    const char* busyText;
    BusyBoxKind box;
};

inline constexpr SiteFileGroup kMemberFiles{0, "Workgroup Busy, Member files locked", BusyBoxKind::Plain};
inline constexpr SiteFileGroup kAppointmentFiles{1, "Workgroup Busy, appt file locked", BusyBoxKind::Timer};
inline constexpr SiteFileGroup kRequestFiles{2, "Workgroup Busy, request file locked", BusyBoxKind::Timer};
inline constexpr SiteFileGroup kNotesFile{3, "Workgroup Busy, memo file locked", BusyBoxKind::Plain};
inline constexpr SiteFileGroup kRecurringFiles{4, "Workgroup Busy, recursive appt file locked", BusyBoxKind::Plain};

// The stop beep and, when the module window exists, the group's busy box owned by it.
void ReportGroupBusy(const SiteFileGroup& group);

// True when the site path names a site (WORKGROUPEXISTS).
bool SiteExists(const char* sitePath);

// Runs the pattern: make() builds the group's object (new, lock asked as lockNow says); the
// object is given back, or deleted and null given. Files has IsLocked() and HandlesOpen().
template <class Files, class Make>
Files* OpenSiteFileGroup(const char* sitePath, const SiteFileGroup& group, BOOL lockNow, Make&& make) {
    if (!SiteExists(sitePath)) return nullptr;
    Files* files = std::forward<Make>(make)();
    if (lockNow && !files->IsLocked()) {
        ReportGroupBusy(group);
        delete files;
        return nullptr;
    }
    if (!files->HandlesOpen()) {
        delete files;
        return nullptr;
    }
    return files;
}
