/*
 * Fills the preferences dialog from the stored settings and writes them back at OK. Once the host
 * agrees and the site lock is had, SavePasswords runs under the lock and SaveLocalChoices after
 * its release. The purge days field and its label follow the purge check box through
 * EnablePurgeDays, both at opening and at each click.
 */
#include "groupsched/module/preferences/preferences_dlg.h"

#include <algorithm>

#include "groupsched/core/dialog_helpers.h"
#include "groupsched/data/settings/access_passwords.h"
#include "groupsched/data/settings/group_settings.h"
#include "groupsched/data/site/site_lock.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/module/network_update/poll_timer.h"
#include "groupsched/module/preferences/preferences_resources.h"
#include "groupsched/module/preferences/save_member_access_passwords.h"
#include "groupsched/module/schedule_view/password_dlg.h"
#include "host/host_controls.h"
#include "host/kvapi.h"

namespace {

// In the order view-only, read-only, full access: SavePasswords uses the position in this list as
// the index into its password array.
constexpr int kPasswordFields[] = {IDC_PREF_VIEW_ONLY, IDC_PREF_READ_ONLY, IDC_PREF_FULL_ACCESS};
constexpr int kShortestInterval = 1;
constexpr int kLongestInterval = 60;
constexpr int kFewestPurgeDays = 5;
constexpr int kMostPurgeDays = 60;

// The limits are sent before the value, so the control already has its range when the value
// arrives.
void SetUpDuration(CWnd& dialog, int id, int minimum, int maximum, int value) {
    dialog.SendDlgItemMessage(id, DURM_SETCOUNTMODE, 1);
    dialog.SendDlgItemMessage(id, DURM_SETMINIMUM, minimum);
    dialog.SendDlgItemMessage(id, DURM_SETMAXIMUM, maximum);
    dialog.SendDlgItemMessage(id, DURM_SETVALUE, value);
}

int DurationValue(CWnd& dialog, int id) { return static_cast<int>(dialog.SendDlgItemMessage(id, DURM_GETVALUE)); }

}  // namespace

BEGIN_MESSAGE_MAP(CPreferencesDlg, CTeamcalDialog)
    ON_BN_CLICKED(IDC_PREF_PURGE_OUTBOX, OnPurgeOutbox)
END_MESSAGE_MAP()

CPreferencesDlg::CPreferencesDlg(CWnd* pParent) : CTeamcalDialog(IDD_PREFERENCES, pParent, kPreferencesHelpContext) {
    PreferencesResources();
}

BOOL CPreferencesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    for (int id : kPasswordFields) SendDlgItemMessage(id, EM_LIMITTEXT, CPasswordDlg::kPasswordLength);
    CheckDlgButton(IDC_PREF_NOTIFY_CHANGES, GetNotifyOfChanges() ? 1 : 0);
    CheckDlgButton(IDC_PREF_MAKER_ATTENDS, GetMakerAttendDefault() ? 1 : 0);
    SetUpDuration(*this, IDC_PREF_INTERVAL, kShortestInterval, kLongestInterval, GetNetworkInterval());
    CheckDlgButton(IDC_PREF_NOTIFY_REQUESTS, GetNotifyOfRequest() ? 1 : 0);
    BOOL purge = FALSE;
    int days = 0;
    GetOutboxPurge(&purge, &days);
    CheckDlgButton(IDC_PREF_PURGE_OUTBOX, purge ? 1 : 0);
    // CheckDlgButton sends no BN_CLICKED, so OnPurgeOutbox does not run here and the days controls
    // are set directly.
    EnablePurgeDays(purge);
    SetUpDuration(*this, IDC_PREF_PURGE_DAYS, kFewestPurgeDays, kMostPurgeDays, days);
    return TRUE;
}

void CPreferencesDlg::EnablePurgeDays(BOOL enable) {
    EnableDialogItem(m_hWnd, IDC_PREF_PURGE_DAYS, enable);
    EnableDialogItem(m_hWnd, IDC_PREF_PURGE_DAYS_LABEL, enable);
}

void CPreferencesDlg::OnPurgeOutbox() { EnablePurgeDays(IsDlgButtonChecked(IDC_PREF_PURGE_OUTBOX) != 0); }

void CPreferencesDlg::OnOK() {
    if (kvapi_confirm_settings_save(m_hWnd, 0, 0, teamcal::HostSettingsFile().c_str()) == 0) return;
    if (BEGINSITELOCK(TRUE, TRUE, "save network options", nullptr)) {
        SavePasswords();
        ENDSITELOCK();
        SaveLocalChoices();
    }
    EndDialog(IDOK);
}

// The passwords go to the settings first, as the request tags are keyed with CODE3: the member
// records change only when the settings took them, so both always agree.
void CPreferencesDlg::SavePasswords() {
    char passwords[3][kAccessPasswordSize] = {};
    // Starts from the stored passwords, so the fields left alone are written back unchanged.
    LoadAccessPasswords(passwords[0], passwords[1], passwords[2], nullptr);
    // EM_GETMODIFY also reports a field that was typed in and emptied again, which is how "" comes
    // to remove a password. The count given to GetDlgItemText includes the closing null, hence the
    // + 1.
    for (int i = 0; i < 3; ++i)
        if (SendDlgItemMessage(kPasswordFields[i], EM_GETMODIFY) != 0)
            ::GetDlgItemText(m_hWnd, kPasswordFields[i], passwords[i], CPasswordDlg::kPasswordLength + 1);
    const BOOL notify = IsDlgButtonChecked(IDC_PREF_NOTIFY_CHANGES) != 0;
    if (::SaveAccessPasswords(passwords[0], passwords[1], passwords[2], notify)) {
        const char* const texts[3] = {passwords[0], passwords[1], passwords[2]};
        SaveMemberAccessPasswords(texts);
    }
    // The plain texts are overwritten whether or not the save succeeded.
    for (auto& password : passwords) std::fill(std::begin(password), std::end(password), '\0');
}

void CPreferencesDlg::SaveLocalChoices() {
    SetNotifyOfRequest(IsDlgButtonChecked(IDC_PREF_NOTIFY_REQUESTS) != 0);
    SetNetworkInterval(DurationValue(*this, IDC_PREF_INTERVAL));
    // The interval is read back from the settings, so the poll uses what they hold. The timer need
    // not be restarted: going from 10 to 5 minutes with 400 ticks counted, the count is already
    // past 300 and the next tick polls.
    teamcal::SetPollInterval(static_cast<SHORT>(GetNetworkInterval()));
    SetOutboxPurge(IsDlgButtonChecked(IDC_PREF_PURGE_OUTBOX) != 0, DurationValue(*this, IDC_PREF_PURGE_DAYS));
    SetMakerAttendDefault(IsDlgButtonChecked(IDC_PREF_MAKER_ATTENDS) != 0);
}
