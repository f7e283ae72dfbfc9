// CServiceIterator: walks the registered, or the logged-on, services in id order (ids 0 and 1).
#pragma once

#include "mailsvc/mail_service.h"

#pragma GCC visibility push(hidden)

class CServiceIterator : public CObject {
public:
    // start is the index before the first one looked at: -1 walks from service 0.
    explicit CServiceIterator(SHORT start) : m_nIndex(start) {}

    CMailService* FirstRegisteredService();
    CMailService* NextRegisteredService();
    CMailService* FirstLoggedOnService();
    CMailService* NextLoggedOnService();

private:
    SHORT m_nIndex;
};

#pragma GCC visibility pop
