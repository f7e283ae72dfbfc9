#include "mailmodule/window/mail_window_link.h"

#include "mailmodule/state/mail_state.h"

namespace crvmail {

// No mail window is made yet: CREATEMODULEWINDOW answers 0.
HWND MailWindowHandle() { return HWND(); }

void MergeNewMessages() {}

}  // namespace crvmail
