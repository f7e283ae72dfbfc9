// The log-in dialog's loop: the member is looked up under the site lock, which is never held while
// the dialog waits.
#include <string.h>

#include "groupsched/data/connection/connection_box.h"
#include "groupsched/data/connection/connection_texts.h"
#include "groupsched/data/connection/login_dlg.h"
#include "groupsched/data/connection/saved_login.h"
#include "groupsched/data/connection/workgroup_login.h"
#include "groupsched/data/members/workgroup_members.h"
#include "groupsched/data/settings/workgroup_names.h"
#include "groupsched/data/site/site_lock.h"
#include "groupsched/data/state/module_state.h"
#include "groupsched/data/state/network_timer.h"

namespace {

constexpr int kNameSize = 32;
constexpr int kPasswordSize = 16;

enum class LoginTry { Busy, UnknownName, WrongPassword, LoggedIn };

// The lock covers just the lookup, which fills the record; the password is compared with that copy
// after the lock is released.
LoginTry TryLogin(const char* sitePath, const char* name, const char* password, WGMEMBER* member) {
    if (!BEGINSITELOCK(TRUE, TRUE, teamcal::kLoginOperation, sitePath)) return LoginTry::Busy;
    BOOL found = GETWORKGROUPMEMBER(sitePath, name, member);
    ENDSITELOCK();
    if (!found) return LoginTry::UnknownName;
    return teamcal::LoginPasswordMatches(*member, password) ? LoginTry::LoggedIn : LoginTry::WrongPassword;
}

}  // namespace

namespace teamcal {

BOOL PromptForLoginAs(const char* sitePath, WGMEMBER* member, CWnd* parent, const std::string& knownName) {
    WGMEMBER found;
    // A caller that wants no record still needs one here, since the password check and the saved
    // verifier both read it.
    if (member == nullptr) member = &found;
    BOOL timerWasRunning = StopNetworkTimer();
    char name[kNameSize] = {};
    char password[kPasswordSize] = {};
    // copy adds no terminating zero; the zeroed buffer and the byte held back supply it, so a name
    // of 40 characters is cut to 31.
    knownName.copy(name, sizeof name - 1);
    CLoginDlg dialog(parent, name, sizeof name, password, sizeof password,
                     knownName.empty() ? 0 : CLoginDlg::kNameReadOnly);
    HWND owner = parent ? parent->GetSafeHwnd() : ModuleWindow();
    bool loggedIn = false;
    // Each round reuses the same dialog and buffers, so after a failed try the fields come back
    // filled; any result but IDOK ends the loop with loggedIn still false.
    while (!loggedIn && dialog.DoModal() == IDOK) {
        switch (TryLogin(sitePath, name, password, member)) {
            // No box from here; the dialog simply opens again and OK repeats the try.
            case LoginTry::Busy: break;
            case LoginTry::UnknownName:
                ConnectionBox(owner, kMemberNotFoundString.text, MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
                break;
            case LoginTry::WrongPassword:
                ConnectionBox(owner, kWrongPasswordString.text, MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
                // The name was found, so from now on it is fixed and the focus goes to the
                // password.
                dialog.SetFlags(CLoginDlg::kNameReadOnly);
                break;
            case LoginTry::LoggedIn:
                loggedIn = true;
                // Name and password are saved only after a match, so failed or cancelled tries
                // leave the settings' log-in as it was.
                SaveLoginName(0, name);
                SaveLoginPasswordFor(*member, password, dialog.GetSavePassword());
                break;
        }
    }
    // Must follow the last use of the typed text; unlike a plain memset, this call is not
    // optimised away for a buffer about to go out of scope.
    explicit_bzero(password, sizeof password);
    // Restarted only if it ran before, so a caller that had already stopped it finds it still
    // stopped.
    if (timerWasRunning) StartNetworkTimer();
    return loggedIn ? TRUE : FALSE;
}

}  // namespace teamcal

extern "C" BOOL PromptForLogin(const char* sitePath, WGMEMBER* member, CWnd* parent) {
    return teamcal::PromptForLoginAs(sitePath, member, parent, "");
}
