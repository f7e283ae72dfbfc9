#include "groupsched/requests/process_request.h"

#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/requests/applied_appointment.h"
#include "groupsched/requests/applied_requests.h"
#include "groupsched/requests/apply_at_once.h"
#include "groupsched/requests/host_group_appointment.h"
#include "groupsched/requests/request_panes.h"

SHORT ProcessChangedRequest(WGINBOXITEM* item, CREQUESTFILES* files) {
    if (!item) return 0;
    WGREQUEST& request = item->request;
    TAGAPPOINTSTRUCT old;
    // Only a group appointment can be what the request entered before.
    if (!ReadHostGroupAppointment(request.appointment.hostId, &old)) {
        // The maker published the requested slot under the host id he was given; it goes before
        // the id is dropped, as the acceptance could no longer find it.
        if (request.appointment.hostId != 0) {
            DeleteWorkgroupAppointment(0, &request.appointment);
            ForgetAppliedRequest(request.appointment.hostId);
        }
        request.appointment.hostId = 0;
        if (auto* panes = teamcal::ModuleRequestPanes()) panes->RemoveInboxMatch(request);
        return ProcessNewRequest(item, files);
    }
    // A change the tag does not prove waits to be confirmed or rejected.
    if (MayApplyAtOnce(request) && RewriteAppliedAppointment(item->workgroupIndex, request)) return 1;
    if (auto* panes = teamcal::ModuleRequestPanes()) panes->AddInboxItem(*item);
    return 0;
}
