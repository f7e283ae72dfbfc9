/*
 * Shows the application's mail options for editing. OnInitDialog copies them from
 * MailApp().m_options into the controls, and OnOK reads the controls back into the same object and
 * saves it to the settings file, so Cancel changes neither. Help opened from the dialog is closed
 * again when it is destroyed, and control colours are offered to ctl3d first.
 */
#include "mailmodule/settings/mail_options_dlg.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "afx/message_map.h"
#include "ctl3d/ctl3d_client.h"
#include "mailmodule/crvmail_ids.h"
#include "mailmodule/email_link/email_calls.h"
#include "mailmodule/helpers/screen_helpers.h"
#include "mailmodule/host_interface/mail_module_app.h"
#include "win/windows.h"

namespace {

constexpr int kCheckRateChars = 3;

// The typed rate: blanks, a sign and the digits up to the first other character; no digits
// give 0.
long TypedNumber(const char* text) { return std::strtol(text, nullptr, 10); }

}  // namespace

BEGIN_MESSAGE_MAP(CMailOptionsDlg, CDialog)
    ON_BN_CLICKED(IDC_SERVICES, OnServices)
    ON_BN_CLICKED(IDC_OPTIONS_HELP, OnHelp)
    ON_WM_DESTROY()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CMailOptionsDlg::CMailOptionsDlg(CWnd* pParent) : CDialog(IDD_MAIL_OPTIONS, pParent) {}

// While the controls are being filled, DDV_MaxChars also limits the edit box to three characters.
// The rate itself does not travel through m_strCheckRate: OnInitDialog and OnOK use the control
// directly.
void CMailOptionsDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_CHECK_RATE, m_strCheckRate);
    DDV_MaxChars(pDX, m_strCheckRate, kCheckRateChars);
}

BOOL CMailOptionsDlg::OnInitDialog() {
    // The base runs the data exchange, which writes m_strCheckRate to the edit box, so the rate
    // has to be set after it or it would be overwritten.
    CDialog::OnInitDialog();
    ctl3d::SubclassDialog(m_hWnd);
    crvmail::CenterWindowOnScreen(m_hWnd);
    const CMailOptions& options = MailApp().m_options;
    CheckDlgButton(IDC_SOUND_ALARM, options.m_bSoundAlarm);
    CheckDlgButton(IDC_FLASH_ICON, options.m_bFlashIcon);
    CheckDlgButton(IDC_WARNING_BOX, options.m_bSysWarningBox);
    SetDlgItemText(IDC_CHECK_RATE, std::to_string(options.m_nCheckRate).c_str());
    return TRUE;
}

void CMailOptionsDlg::OnOK() {
    CMailOptions& options = MailApp().m_options;
    char text[32] = "";
    GetDlgItemText(IDC_CHECK_RATE, text, sizeof text);
    const long rate = TypedNumber(text);
    // "12x" gives 12, while "0", "-5" and "abc" give 1. The upper limit is applied to the long,
    // before the cast, so a large number cannot wrap in a SHORT.
    options.m_nCheckRate = static_cast<SHORT>(rate >= 1 ? std::min(rate, 999L) : 1);
    options.m_bSoundAlarm = IsDlgButtonChecked(IDC_SOUND_ALARM) ? 1 : 0;
    options.m_bFlashIcon = IsDlgButtonChecked(IDC_FLASH_ICON) ? 1 : 0;
    options.m_bSysWarningBox = IsDlgButtonChecked(IDC_WARNING_BOX) ? 1 : 0;
    SaveMailOptions(options);
    // Comes last because it ends the dialog, and the controls must be read before that.
    CDialog::OnOK();
}

void CMailOptionsDlg::OnServices() { crvmail::email::SetupServices(m_hWnd); }

void CMailOptionsDlg::OnHelp() { ::WinHelp(m_hWnd, kHelpFile, HELP_CONTEXT, kOptionsHelpContext); }

void CMailOptionsDlg::OnDestroy() {
    ::WinHelp(m_hWnd, kHelpFile, HELP_QUIT, 0);
    CDialog::OnDestroy();
}

HBRUSH CMailOptionsDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    // The base's brush is the fallback for when ctl3d returns none. The packed argument follows
    // the 16-bit WM_CTLCOLOR message: the control's handle in the low word, its type in the high
    // word.
    HBRUSH brush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    const HBRUSH threeD = ctl3d::ControlColour(
        WM_CTLCOLOR, pDC != nullptr ? pDC->GetSafeHdc().value() : 0,
        MAKELPARAM(pWnd != nullptr ? pWnd->GetSafeHwnd().value() : 0, nCtlColor));
    return threeD ? threeD : brush;
}
