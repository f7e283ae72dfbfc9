#include "groupsched/requests/request_panes.h"

#include "groupsched/data/records/fixed_text.h"
#include "win/layer.h"

namespace {

teamcal::RequestPanes* g_panes = nullptr;

const layer::ResetPart reset{[] { g_panes = nullptr; }};

}  // namespace

namespace teamcal {

RequestPanes* ModuleRequestPanes() { return g_panes; }

void SetModuleRequestPanes(RequestPanes* panes) { g_panes = panes; }

bool IsInboxMatch(const WGREQUEST& entry, const WGREQUEST& request) {
    return FieldText(entry.appointment.description) == FieldText(request.appointment.description) &&
           entry.appointment.date == request.appointment.date &&
           entry.appointment.startSlot == request.appointment.startSlot &&
           entry.appointment.requestNumber == request.appointment.requestNumber;
}

}  // namespace teamcal
