// What the module's other parts need of the mail window while it is open.
#pragma once

#include "win/types.h"

#pragma GCC visibility push(hidden)

namespace crvmail {

// The open mail window; null while none is open.
HWND MailWindowHandle();
// Adds the messages not yet listed to the open mail window's list.
void MergeNewMessages();

}  // namespace crvmail

#pragma GCC visibility pop
