#include "groupsched/requests/process_request.h"

#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/requests/applied_appointment.h"
#include "groupsched/requests/applied_requests.h"
#include "groupsched/requests/apply_at_once.h"
#include "groupsched/requests/host_group_appointment.h"
#include "groupsched/requests/request_panes.h"
#include "groupsched/requests/request_queues.h"

SHORT ProcessDeletedRequest(WGINBOXITEM* item) {
    if (!item) return 0;
    const WGREQUEST& request = item->request;
    TAGAPPOINTSTRUCT applied;
    const bool wasApplied = ReadHostGroupAppointment(request.appointment.hostId, &applied);
    // A withdrawal the tag does not prove waits in the inbox, where the user removes or keeps
    // the appointment.
    if (wasApplied && !MayApplyAtOnce(request)) {
        if (auto* panes = teamcal::ModuleRequestPanes()) panes->AddInboxItem(*item);
        return 0;
    }
    if (!request.IsMaker(LoginNameText().c_str())) QueueRequestDialog(IDD_REQUEST_DELETED, &request);
    if (wasApplied) {
        RemoveAppliedAppointment(request);
    } else {
        DeleteWorkgroupAppointment(0, &request.appointment);
        if (request.appointment.hostId != 0) ForgetAppliedRequest(request.appointment.hostId);
        if (auto* panes = teamcal::ModuleRequestPanes()) panes->RemoveInboxMatch(request);
    }
    return 1;
}
