// Deleting the grid's selected appointment: in the user's own row it goes from his host schedule
// and from the site; in the row of one of his resources a delete request is stored for the
// resource and the site entry removed.
#include "groupsched/data/appointments/workgroup_appointments.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/data/state/host_handles.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/data/state/network_timer.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/schedule_view/member_schedule_view.h"
#include "groupsched/module/schedule_view/schedule_grid.h"
#include "groupsched/requests/store_request.h"
#include "host/kvapi.h"

namespace {

constexpr int kOwnWorkgroup = 0;

}  // namespace

LRESULT CMemberScheduleView::OnDeleteAppointment(WPARAM, LPARAM) {
    DeleteSelectedAppointment();
    return 0;
}

void CMemberScheduleView::DeleteSelectedAppointment() {
    const WGAPPOINTMENT* selected = m_grid->GetSelectedAppointment();
    if (!selected) {
        ::MessageBeep(MB_ICONHAND);
        teamcal::TimerMessageBox(m_hWnd, teamcal::kNothingSelectedString.text, "", MB_OK | MB_ICONHAND);
        return;
    }
    if (teamcal::TimerMessageBox(teamcal::ModuleWindow(), teamcal::kConfirmDeleteString.text,
                                 teamcal::kConfirmDeleteAppointmentCaption,
                                 MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES)
        return;
    // The selection and the row's appointments go before the site is touched; work on a copy.
    const WGAPPOINTMENT appointment(selected);
    const int row = m_grid->SelectedRow();
    const CWorkgroupEntry& entry = *m_entries[static_cast<std::size_t>(row)];
    m_grid->ClearSelection();
    const std::string login = LoginNameText();
    if (login != entry.name) {
        WGREQUEST request(&appointment, login.c_str(), nullptr, kAccessFull, kAttendanceMandatory, kActionDelete,
                          kStatusNew, kNoInviteeList);
        StoreRequest(entry.workgroupIndex, &request, HGLOBAL(), 0, HGLOBAL(), 0, TRUE);
        DeleteWorkgroupAppointment(entry.workgroupIndex, &appointment);
    } else {
        TAGAPPOINTSTRUCT host;
        appointment.GETAPPOINT(&host);
        kvapi_delete_appointment_by_id(static_cast<WORD>(GetHostDatabase()), host.id, teamcal::ModuleWindow());
        DeleteWorkgroupAppointment(kOwnWorkgroup, &appointment);
    }
    ReloadAllSchedules();
}
