// ChooseService: the one service an export should use when its caller named none.
#pragma once

#include "mailsvc/mail_service.h"

#pragma GCC visibility push(hidden)

// The only logged-on service, or the one the user picks in the Select Service dialog when both
// are (null when he cancels or confirms no selection); null when none is logged on. cancelled (may
// be null) is written only when the dialog ran: 1 when it ended with Cancel, else 0.
CMailService* ChooseService(CWnd* pParent, SHORT* cancelled);

#pragma GCC visibility pop
