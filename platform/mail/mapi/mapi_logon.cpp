// MAPILogon and MAPILogoff: sessions checked against the post office's users.
#include <string>

#include "host/mapi.h"
#include "mail/mapi_dialogs.h"
#include "mail/trace.h"
#include "mapi_calls.h"
#include "mapi_resources.h"
#include "mapi_sessions.h"
#include "win/windows.h"

namespace {

namespace d = mail::dialogs;

struct Credentials {
    std::string name;
    std::string password;
};

std::string FieldText(HWND dialog, int id) {
    char text[256] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

BOOL CALLBACK LogonProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            SetWindowLongPtr(dialog, DWL_USER, lParam);
            SetDlgItemText(dialog, d::kLogonName, reinterpret_cast<Credentials*>(lParam)->name.c_str());
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) {
                auto* credentials = reinterpret_cast<Credentials*>(GetWindowLongPtr(dialog, DWL_USER));
                credentials->name = FieldText(dialog, d::kLogonName);
                credentials->password = FieldText(dialog, d::kLogonPassword);
                EndDialog(dialog, IDOK);
                return TRUE;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            return FALSE;
        default: return FALSE;
    }
}

ULONG LogOn(ULONG_PTR uiParam, LPSTR name, LPSTR password, FLAGS flags, LPLHANDLE session) {
    if (session == nullptr) return MAPI_E_FAILURE;
    *session = 0;
    auto office = mapi::ServedPostOffice();
    if (!office) return MAPI_E_FAILURE;
    Credentials credentials{name != nullptr ? name : "", password != nullptr ? password : ""};
    // The prompt comes up when it is allowed and the caller did not give both name and password.
    if ((flags & MAPI_LOGON_UI) != 0 && (credentials.name.empty() || credentials.password.empty())) {
        int answer = DialogBoxParam(mapi::LibraryInstance(), MAKEINTRESOURCE(d::kLogonDialog),
                                    mapi::OwnerFromUiParam(uiParam), LogonProc,
                                    reinterpret_cast<LPARAM>(&credentials));
        if (answer != IDOK) return MAPI_E_USER_ABORT;
    }
    auto user = office->CheckLogon(credentials.name, credentials.password);
    if (!user) {
        mail::Trace("session", "refused " + credentials.name);
        return MAPI_E_LOGIN_FAILURE;
    }
    *session = mapi::OpenSession({*office, *user});
    mail::Trace("session", "open " + std::to_string(*session) + " " + user->mailbox);
    return SUCCESS_SUCCESS;
}

}  // namespace

extern "C" ULONG MAPILogon(ULONG_PTR ulUIParam, LPSTR lpszProfileName, LPSTR lpszPassword, FLAGS flFlags,
                           ULONG /*ulReserved*/, LPLHANDLE lplhSession) {
    ULONG result = LogOn(ulUIParam, lpszProfileName, lpszPassword, flFlags, lplhSession);
    return mapi::Finish("MAPILogon", result == SUCCESS_SUCCESS ? mapi::FindSession(*lplhSession) : nullptr,
                        result);
}

extern "C" ULONG MAPILogoff(LHANDLE lhSession, ULONG_PTR /*ulUIParam*/, FLAGS /*flFlags*/, ULONG /*ulReserved*/) {
    mapi::Session* session = mapi::FindSession(lhSession);
    if (session == nullptr) return mapi::Finish("MAPILogoff", nullptr, MAPI_E_INVALID_SESSION);
    std::string mailbox = session->user.mailbox;
    mapi::Finish("MAPILogoff", session, SUCCESS_SUCCESS);
    mapi::CloseSession(lhSession);
    mail::Trace("session", "close " + std::to_string(lhSession) + " " + mailbox);
    return SUCCESS_SUCCESS;
}
