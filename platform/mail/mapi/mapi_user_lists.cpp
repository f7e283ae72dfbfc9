#include "mapi_user_lists.h"

#include <algorithm>
#include <string>

#include "win/windows.h"

namespace mapi {

void AddUserLine(HWND dialog, int listId, const std::vector<mail::User>& users, int place) {
    if (place < 0 || place >= static_cast<int>(users.size())) return;
    std::vector<int> listed = ListedUsers(dialog, listId);
    if (std::find(listed.begin(), listed.end(), place) != listed.end()) return;
    const mail::User& user = users[static_cast<std::size_t>(place)];
    std::string line = user.displayName + " <" + user.mailbox + ">";
    LRESULT index = SendDlgItemMessage(dialog, listId, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    if (index >= 0) SendDlgItemMessage(dialog, listId, LB_SETITEMDATA, static_cast<WPARAM>(index), place);
}

void FillUserList(HWND dialog, int listId, const std::vector<mail::User>& users) {
    for (int place = 0; place < static_cast<int>(users.size()); ++place) AddUserLine(dialog, listId, users, place);
}

int SelectedUser(HWND dialog, int listId) {
    LRESULT index = SendDlgItemMessage(dialog, listId, LB_GETCURSEL, 0, 0);
    if (index == LB_ERR) return -1;
    return static_cast<int>(SendDlgItemMessage(dialog, listId, LB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}

std::vector<int> ListedUsers(HWND dialog, int listId) {
    std::vector<int> places;
    LRESULT count = SendDlgItemMessage(dialog, listId, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        LRESULT place = SendDlgItemMessage(dialog, listId, LB_GETITEMDATA, static_cast<WPARAM>(i), 0);
        places.push_back(static_cast<int>(place));
    }
    return places;
}

}  // namespace mapi
