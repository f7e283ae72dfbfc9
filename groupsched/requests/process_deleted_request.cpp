#include "groupsched/requests/process_request.h"

#include <string>

#include "groupsched/appointments/workgroup_appointments.h"
#include "groupsched/requests/host_group_appointment.h"
#include "groupsched/requests/request_panes.h"
#include "groupsched/requests/request_queues.h"
#include "groupsched/settings/workgroup_names.h"
#include "host/kvapi.h"

void ProcessDeletedRequest(WGINBOXITEM* item) {
    if (!item) return;
    const WGREQUEST& request = item->request;
    if (!request.IsMaker(LoginNameText().c_str())) QueueRequestDialog(IDD_REQUEST_DELETED, &request);
    DeleteWorkgroupAppointment(0, &request.appointment);
    TAGAPPOINTSTRUCT applied;
    if (ReadHostGroupAppointment(request.appointment.hostId, &applied)) {
        kvapi_delete_appointment(RequestHostDatabase(), &applied, 0);
    } else if (auto* panes = teamcal::ModuleRequestPanes()) {
        panes->RemoveInboxMatch(request);
    }
}
