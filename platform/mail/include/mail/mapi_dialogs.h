// The dialogs of the Simple MAPI library: template and control ids, for scripts that drive them.
//
// Log-on (kLogonDialog): name and password fields; OK tries the log-on, Cancel gives
//   MAPI_E_USER_ABORT.
// Pick list (kPickListDialog): the users a name matched, one per line as "Display Name <mailbox>";
//   OK takes the selected one, Cancel (or OK with nothing selected) gives MAPI_E_USER_ABORT.
// Address book (kAddressBookDialog): every user of the post office in kAddressList; "To ->" and
//   "Cc ->" copy the selected user into the To or CC list, Remove takes the selected entry out of
//   the list that has one selected. Browse only (no edit fields) hides both lists and buttons,
//   one edit field hides the CC list and its button. OK gives the To entries then the CC entries.
#pragma once

namespace mail::dialogs {

constexpr int kLogonDialog = 9101;
constexpr int kLogonName = 101;
constexpr int kLogonPassword = 102;

constexpr int kPickListDialog = 9102;
constexpr int kPickList = 201;

constexpr int kAddressBookDialog = 9103;
constexpr int kAddressList = 301;
constexpr int kToList = 302;
constexpr int kCcList = 303;
constexpr int kAddTo = 311;
constexpr int kAddCc = 312;
constexpr int kRemove = 313;

}  // namespace mail::dialogs
