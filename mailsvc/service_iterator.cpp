// The walks over the registry's first two indexes.
#include "mailsvc/service_iterator.h"

#include "mailsvc/service_registry.h"

CMailService* CServiceIterator::FirstRegisteredService() {
    m_nIndex = -1;
    return NextRegisteredService();
}

CMailService* CServiceIterator::NextRegisteredService() {
    while (m_nIndex < kServiceSlots) {
        ++m_nIndex;
        if (m_nIndex >= kServiceSlots) break;
        if (CMailService* service = GetService(m_nIndex)) return service;
    }
    return nullptr;
}

CMailService* CServiceIterator::FirstLoggedOnService() {
    m_nIndex = -1;
    return NextLoggedOnService();
}

CMailService* CServiceIterator::NextLoggedOnService() {
    CMailService* service;
    while ((service = NextRegisteredService()) != nullptr && !service->IsLoggedOn()) {
    }
    return service;
}
