// The new-mail alert and the timer's check.
#pragma once

#pragma GCC visibility push(hidden)

namespace crvmail {

// With an alert pending: the new-mail icon, and as the options say the flashing button and
// cursor, the beep and the new-mail dialog, whose "&MAIL" opens or shows the mail window.
void NotifyNewMail();
// The check of one due tick: a merge of new messages into the open mail window, or with the
// window closed a comparison of the services' unread count with the last one seen.
void CheckForNewMail();

}  // namespace crvmail

#pragma GCC visibility pop
