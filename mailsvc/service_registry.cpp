// The registry itself and the loading of the back ends into it.
#include "mailsvc/service_registry.h"

#include "mailsvc/mapi_service.h"
#include "mailsvc/service_iterator.h"
#include "mailsvc/vim_service.h"

namespace {

// Never destroyed: the shut-down at unload still walks it.
CPtrArray& Registry() {
    static auto* registry = new CPtrArray;
    return *registry;
}

// The back ends in id order; each is loaded and registered when its library loads.
CMailService* BackEnds[] = {&theMapiService, &theVimService};

}  // namespace

void RegisterService(CMailService* service) { Registry().SetAtGrow(service->GetServiceId(), service); }

CMailService* GetService(SHORT id) {
    if (id < 0 || id >= Registry().GetSize()) return nullptr;
    return static_cast<CMailService*>(Registry().GetAt(id));
}

void ClearServiceRegistry() { Registry().RemoveAll(); }

BOOL LoadServices() {
    for (CMailService* service : BackEnds) {
        if (service->LoadServiceLibrary()) RegisterService(service);
    }
    return TRUE;
}

void UnloadServices() {
    CServiceIterator it(-1);
    for (CMailService* service = it.FirstRegisteredService(); service; service = it.NextRegisteredService()) {
        service->FreeServiceLibrary();
    }
    ClearServiceRegistry();
}
