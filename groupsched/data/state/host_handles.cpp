#include "groupsched/data/state/host_handles.h"

#include "host/module_contract.h"
#include "win/layer.h"

namespace {

struct HostHandles {
    HWND frame;
    HWND mdiClient;
    SHORT database = 0;
};

HostHandles g_host;

const layer::ResetPart reset{[] { g_host = HostHandles{}; }};

}  // namespace

namespace teamcal {

void SetHostHandles(HWND frame, HWND mdiClient, SHORT database) { g_host = HostHandles{frame, mdiClient, database}; }
HWND HostFrame() { return g_host.frame; }
HWND HostMdiClient() { return g_host.mdiClient; }

}  // namespace teamcal

LONG GetHostDate() { return static_cast<LONG>(SendMessage(g_host.frame, HM_GETCURRENTDATE, 0, 0)); }
SHORT GetHostDatabase() { return g_host.database; }
