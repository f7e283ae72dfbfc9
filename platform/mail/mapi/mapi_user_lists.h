// List boxes of users in the library's dialogs: one line per user, "Display Name <mailbox>", the
// user's place in the given list as the item data.
#pragma once

#include <vector>

#include "mail/post_office.h"
#include "win/types.h"

namespace mapi {

void FillUserList(HWND dialog, int listId, const std::vector<mail::User>& users);
// The place (in the list that filled it) of the user on the list's selected line; -1 for none.
int SelectedUser(HWND dialog, int listId);
// The places of every user on the list, in line order.
std::vector<int> ListedUsers(HWND dialog, int listId);
// Adds one user's line (its place as item data) unless the list has it already.
void AddUserLine(HWND dialog, int listId, const std::vector<mail::User>& users, int place);

}  // namespace mapi
