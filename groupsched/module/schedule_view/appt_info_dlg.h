// CApptInfoDlg: the small pop-up the grid shows while the right button is held over an
// appointment: its description, start time and length. Modeless and without a parent; the grid
// makes it, places it at the mouse and destroys it at the release.
#pragma once

#include "afx/afxwin.h"
#include "groupsched/data/records/wg_appointment.h"

#pragma GCC visibility push(hidden)

class CApptInfoDlg : public CDialog {
public:
    explicit CApptInfoDlg(const WGAPPOINTMENT* appointment) : m_appointment(appointment) {}

    using CDialog::Create;
    // Makes the hidden pop-up from template 111 with the appointment's texts.
    BOOL Create();
    // Shows it with its top-left corner at the screen point, moved left and up where it would
    // reach past the desktop's right or bottom edge; its size stays.
    void ShowAt(CPoint screen);

    const WGAPPOINTMENT* Appointment() const { return m_appointment; }

private:
    const WGAPPOINTMENT* m_appointment;
};

#pragma GCC visibility pop
