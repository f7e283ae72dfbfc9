// CMailService's run-time class record.
#include "mailsvc/mail_service.h"

IMPLEMENT_DYNAMIC(CMailService, CObject)
