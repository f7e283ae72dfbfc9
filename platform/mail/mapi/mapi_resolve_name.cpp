// MAPIResolveName: a typed name to one user of the address list, with a pick list for several.
#include <string>
#include <vector>

#include "host/mapi.h"
#include "mail/mapi_dialogs.h"
#include "mail/name_resolution.h"
#include "mapi_buffers.h"
#include "mapi_calls.h"
#include "mapi_resources.h"
#include "mapi_sessions.h"
#include "mapi_user_lists.h"
#include "win/windows.h"

namespace {

namespace d = mail::dialogs;

struct PickList {
    const std::vector<mail::User>* users;
    int chosen = -1;
};

BOOL CALLBACK PickListProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            SetWindowLongPtr(dialog, DWL_USER, lParam);
            mapi::FillUserList(dialog, d::kPickList, *reinterpret_cast<PickList*>(lParam)->users);
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK || (LOWORD(wParam) == d::kPickList && HIWORD(wParam) == LBN_DBLCLK)) {
                auto* pick = reinterpret_cast<PickList*>(GetWindowLongPtr(dialog, DWL_USER));
                pick->chosen = mapi::SelectedUser(dialog, d::kPickList);
                EndDialog(dialog, pick->chosen >= 0 ? IDOK : IDCANCEL);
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

ULONG ResolveName(mapi::Session& session, ULONG_PTR uiParam, LPSTR name, FLAGS flags, lpMapiRecipDesc* entry) {
    if (entry == nullptr) return MAPI_E_FAILURE;
    *entry = nullptr;
    auto users = session.office.Users();
    if (!users) return MAPI_E_FAILURE;
    std::vector<mail::User> found = mail::ResolveName(*users, name != nullptr ? name : "");
    if (found.empty()) return MAPI_E_UNKNOWN_RECIPIENT;
    std::size_t chosen = 0;
    if (found.size() > 1) {
        if ((flags & MAPI_DIALOG) == 0) return MAPI_E_AMBIGUOUS_RECIPIENT;
        PickList pick{&found};
        int answer = DialogBoxParam(mapi::LibraryInstance(), MAKEINTRESOURCE(d::kPickListDialog),
                                    mapi::OwnerFromUiParam(uiParam), PickListProc, reinterpret_cast<LPARAM>(&pick));
        if (answer != IDOK) return MAPI_E_USER_ABORT;
        chosen = static_cast<std::size_t>(pick.chosen);
    }
    *entry = mapi::HandOutRecipients({{MAPI_TO, found[chosen]}});
    return SUCCESS_SUCCESS;
}

}  // namespace

extern "C" ULONG MAPIResolveName(LHANDLE lhSession, ULONG_PTR ulUIParam, LPSTR lpszName, FLAGS flFlags,
                                 ULONG /*ulReserved*/, lpMapiRecipDesc* lppRecip) {
    mapi::Session* session = mapi::FindSession(lhSession);
    if (session == nullptr) return mapi::Finish("MAPIResolveName", nullptr, MAPI_E_INVALID_SESSION);
    return mapi::Finish("MAPIResolveName", session, ResolveName(*session, ulUIParam, lpszName, flFlags, lppRecip));
}
