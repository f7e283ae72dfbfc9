#include "groupsched/requests/request_panes.h"

#include "groupsched/requests/same_request.h"
#include "win/layer.h"

namespace {

teamcal::RequestPanes* g_panes = nullptr;

const layer::ResetPart reset{[] { g_panes = nullptr; }};

}  // namespace

namespace teamcal {

RequestPanes* ModuleRequestPanes() { return g_panes; }

void SetModuleRequestPanes(RequestPanes* panes) { g_panes = panes; }

bool IsInboxMatch(const WGREQUEST& entry, const WGREQUEST& request) { return SameRequestAndSlot(entry, request); }

}  // namespace teamcal
