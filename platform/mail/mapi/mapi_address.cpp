// MAPIAddress: the address-book dialog over the post office's users.
#include <string>
#include <utility>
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

struct AddressBook {
    const std::vector<mail::User>* users;
    ULONG editFields;
    std::string caption;
    std::vector<std::pair<ULONG, int>> initial;  // class and place of the entries given
    std::vector<std::pair<ULONG, int>> chosen;
};

void ShowControl(HWND dialog, int id, bool shown) { ShowWindow(GetDlgItem(dialog, id), shown ? SW_SHOW : SW_HIDE); }

void SetUpAddressBook(HWND dialog, const AddressBook& book) {
    if (!book.caption.empty()) SetWindowText(dialog, book.caption.c_str());
    mapi::FillUserList(dialog, d::kAddressList, *book.users);
    bool to = book.editFields >= 1;
    bool cc = book.editFields >= 2;
    for (int id : {d::kToList, d::kAddTo}) ShowControl(dialog, id, to);
    for (int id : {d::kCcList, d::kAddCc}) ShowControl(dialog, id, cc);
    ShowControl(dialog, d::kRemove, to);
    for (const auto& [recipientClass, place] : book.initial) {
        if (recipientClass == MAPI_TO && to) mapi::AddUserLine(dialog, d::kToList, *book.users, place);
        if (recipientClass == MAPI_CC && cc) mapi::AddUserLine(dialog, d::kCcList, *book.users, place);
    }
}

void AddSelected(HWND dialog, int listId, const AddressBook& book) {
    mapi::AddUserLine(dialog, listId, *book.users, mapi::SelectedUser(dialog, d::kAddressList));
}

void RemoveSelected(HWND dialog) {
    for (int id : {d::kToList, d::kCcList}) {
        LRESULT index = SendDlgItemMessage(dialog, id, LB_GETCURSEL, 0, 0);
        if (index != LB_ERR) SendDlgItemMessage(dialog, id, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
    }
}

void TakeChosen(HWND dialog, AddressBook& book) {
    if (book.editFields >= 1) {
        for (int place : mapi::ListedUsers(dialog, d::kToList)) book.chosen.emplace_back(MAPI_TO, place);
    }
    if (book.editFields >= 2) {
        for (int place : mapi::ListedUsers(dialog, d::kCcList)) book.chosen.emplace_back(MAPI_CC, place);
    }
}

BOOL CALLBACK AddressBookProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtr(dialog, DWL_USER, lParam);
        SetUpAddressBook(dialog, *reinterpret_cast<AddressBook*>(lParam));
        return TRUE;
    }
    if (message != WM_COMMAND) return FALSE;
    auto* book = reinterpret_cast<AddressBook*>(GetWindowLongPtr(dialog, DWL_USER));
    switch (LOWORD(wParam)) {
        case d::kAddTo: AddSelected(dialog, d::kToList, *book); return TRUE;
        case d::kAddCc: AddSelected(dialog, d::kCcList, *book); return TRUE;
        case d::kRemove: RemoveSelected(dialog); return TRUE;
        case IDOK:
            TakeChosen(dialog, *book);
            EndDialog(dialog, IDOK);
            return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        default: return FALSE;
    }
}

// The places of the given entries that name users of the list, by address.
std::vector<std::pair<ULONG, int>> InitialEntries(const std::vector<mail::User>& users, ULONG count,
                                                  const MapiRecipDesc* entries) {
    std::vector<std::pair<ULONG, int>> found;
    for (ULONG i = 0; entries != nullptr && i < count; ++i) {
        if (entries[i].lpszAddress == nullptr) continue;
        for (int place = 0; place < static_cast<int>(users.size()); ++place) {
            if (mail::EqualNoCase(users[static_cast<std::size_t>(place)].mailbox, entries[i].lpszAddress)) {
                found.emplace_back(entries[i].ulRecipClass, place);
            }
        }
    }
    return found;
}

ULONG Address(mapi::Session& session, ULONG_PTR uiParam, LPSTR caption, ULONG editFields, ULONG givenCount,
              lpMapiRecipDesc given, LPULONG newCount, lpMapiRecipDesc* newEntries) {
    if (newCount == nullptr || newEntries == nullptr) return MAPI_E_FAILURE;
    *newCount = 0;
    *newEntries = nullptr;
    if (editFields > 2) return MAPI_E_INVALID_EDITFIELDS;
    auto users = session.office.Users();
    if (!users) return MAPI_E_FAILURE;
    AddressBook book{&*users, editFields, caption != nullptr ? caption : "",
                     InitialEntries(*users, givenCount, given), {}};
    int answer = DialogBoxParam(mapi::LibraryInstance(), MAKEINTRESOURCE(d::kAddressBookDialog),
                                mapi::OwnerFromUiParam(uiParam), AddressBookProc, reinterpret_cast<LPARAM>(&book));
    if (answer != IDOK) return MAPI_E_USER_ABORT;
    std::vector<std::pair<ULONG, mail::User>> entries;
    for (const auto& [recipientClass, place] : book.chosen) {
        entries.emplace_back(recipientClass, (*users)[static_cast<std::size_t>(place)]);
    }
    *newEntries = mapi::HandOutRecipients(entries);
    *newCount = static_cast<ULONG>(entries.size());
    return SUCCESS_SUCCESS;
}

}  // namespace

extern "C" ULONG MAPIAddress(LHANDLE lhSession, ULONG_PTR ulUIParam, LPSTR lpszCaption, ULONG nEditFields,
                             LPSTR /*lpszLabels*/, ULONG nRecips, lpMapiRecipDesc lpRecips, FLAGS /*flFlags*/,
                             ULONG /*ulReserved*/, LPULONG lpnNewRecips, lpMapiRecipDesc* lppNewRecips) {
    mapi::Session* session = mapi::FindSession(lhSession);
    if (session == nullptr) return mapi::Finish("MAPIAddress", nullptr, MAPI_E_INVALID_SESSION);
    return mapi::Finish("MAPIAddress", session,
                        Address(*session, ulUIParam, lpszCaption, nEditFields, nRecips, lpRecips, lpnNewRecips,
                                lppNewRecips));
}
