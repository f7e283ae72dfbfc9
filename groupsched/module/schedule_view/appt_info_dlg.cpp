// The appointment pop-up: its texts at creation, and its place at the mouse within the desktop.
#include "groupsched/module/schedule_view/appt_info_dlg.h"

#include "groupsched/core/slot_texts.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/module/schedule_view/grid_resources.h"

// The window is made before the texts are set, as SetDlgItemText needs the controls to exist. When
// no window is made, nothing else is done.
BOOL CApptInfoDlg::Create() {
    GridResources();
    if (!CDialog::Create(IDD_APPOINTMENT_INFO, nullptr)) return FALSE;
    SetDlgItemText(IDC_APPT_INFO_DESCRIPTION, FieldText(m_appointment->description).c_str());
    CString text;
    FormatSlotTimeString(m_appointment->startSlot, text);
    SetDlgItemText(IDC_APPT_INFO_START, text);
    FormatSlotLength(m_appointment->length, text);
    SetDlgItemText(IDC_APPT_INFO_LENGTH, text);
    return TRUE;
}

void CApptInfoDlg::ShowAt(CPoint screen) {
    CRect desktop;
    ::GetWindowRect(::GetDesktopWindow(), &desktop);
    CRect own;
    GetWindowRect(&own);
    // On a desktop 1000 wide, a pop-up 200 wide asked for at x 900 is put at 800; asked for at 799
    // it stays there.
    if (screen.x >= desktop.Width() - own.Width()) screen.x = desktop.Width() - own.Width();
    if (screen.y >= desktop.Height() - own.Height()) screen.y = desktop.Height() - own.Height();
    // Neither this call nor the next activates the pop-up, so the focus stays where it was.
    SetWindowPos(nullptr, screen.x, screen.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(SW_SHOWNOACTIVATE);
}
