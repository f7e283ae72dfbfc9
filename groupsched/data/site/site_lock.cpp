#include "groupsched/data/site/site_lock.h"

#include <cstdio>
#include <string>

#include "groupsched/data/filelayer/lock_file.h"
#include "groupsched/data/settings/site_path.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/data/state/network_timer.h"

namespace teamcal {

std::string SiteBusyText(const char* operation) {
    std::string text = operation ? std::string("The ") + operation : std::string("This");
    return text + " operation could not be completed because the workgroup files are currently in use.";
}

}  // namespace teamcal

namespace {

struct SiteLockState {
    int depth = 0;
    HFILE lockFile = kNoLockFile;
};

SiteLockState g_siteLock;

const layer::ResetPart reset{[] { g_siteLock = SiteLockState{}; }};

bool LockSiteByte(BOOL wait) { return LockRange(g_siteLock.lockFile, wait, kSiteLockByte, 1) == 0; }

// Asks Retry or Cancel until the byte is had or the user cancels.
bool RetryWhileBusy(BOOL wait, const char* operation) {
    std::string text = teamcal::SiteBusyText(operation);
    for (;;) {
        MessageBeep(MB_ICONSTOP);
        int answer = teamcal::TimerMessageBox(teamcal::ModuleWindow(), text.c_str(), nullptr,
                                              MB_RETRYCANCEL | MB_ICONSTOP | MB_TASKMODAL);
        if (answer != IDRETRY) return false;
        if (LockSiteByte(wait)) return true;
    }
}

}  // namespace

extern "C" {

BOOL BEGINSITELOCK(BOOL wait, BOOL showMessage, const char* operation, const char* sitePath) {
    if (g_siteLock.depth > 0) {
        ++g_siteLock.depth;
        return TRUE;
    }
    char site[kSitePathSize] = {};
    if (sitePath != nullptr) {
        std::snprintf(site, sizeof site, "%s", sitePath);
    } else {
        GetSitePath(site, sizeof site);
    }
    if (site[0] == '\0') return FALSE;
    OFSTRUCT openInfo{};
    g_siteLock.lockFile = OpenLockFile(site, &openInfo);
    if (g_siteLock.lockFile == kNoLockFile) {
        g_siteLock.depth = 0;
        return FALSE;
    }
    HCURSOR before = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    bool locked = LockSiteByte(wait) || (showMessage && RetryWhileBusy(wait, operation));
    SetCursor(before);
    if (locked) {
        g_siteLock.depth = 1;
        return TRUE;
    }
    g_siteLock.depth = 0;
    CloseLockFile(g_siteLock.lockFile);
    g_siteLock.lockFile = kNoLockFile;
    return FALSE;
}

void ENDSITELOCK() {
    if (g_siteLock.depth > 1) {
        --g_siteLock.depth;
        return;
    }
    if (g_siteLock.depth == 0) return;
    g_siteLock.depth = 0;
    UnlockRange(g_siteLock.lockFile, kSiteLockByte, 1);
    CloseLockFile(g_siteLock.lockFile);
    g_siteLock.lockFile = kNoLockFile;
}

}  // extern "C"

namespace teamcal {
int SiteLockDepth() { return g_siteLock.depth; }
}  // namespace teamcal
