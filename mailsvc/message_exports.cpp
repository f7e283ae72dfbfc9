// The message exports: one walk over the messages of every logged-on service, and reading,
// deleting and freeing the message a reference names.
#include <cstring>
#include <map>

#include "mailsvc/email.h"
#include "mailsvc/email_app.h"
#include "mailsvc/service_iterator.h"
#include "mailsvc/service_registry.h"
#include "win/layer.h"

namespace {

// The service being walked: null when no walk is under way. One walk runs at a time.
CMailService* g_cursor = nullptr;
// Every record READEMLMESSAGE handed out and not yet disposed, with the service that made it.
std::map<MapiMessage*, CMailService*> g_records;

const layer::ResetPart reset{[] {
    g_cursor = nullptr;
    g_records.clear();
}};

CMailService* ServiceOf(const EmlEnumRef* ref) { return ref == nullptr ? nullptr : GetService(ref->serviceId); }

CMailService* NextLoggedOnAfter(const CMailService* service) {
    CServiceIterator it(service->GetServiceId());
    return it.NextLoggedOnService();
}

}  // namespace

SHORT WINAPI RESETENUMREF(EmlEnumRef* ref) {
    if (ref != nullptr) {
        std::memset(ref, 0, sizeof *ref);
        ref->serviceId = kFreshReference;
    }
    return 0;
}

BOOL WINAPI ENUMEMLMESSAGES(LPCSTR messageType, DWORD flags, EmlEnumRef* ref) {
    if (ref == nullptr || !EnsureLibraryStarted()) return FALSE;
    if (ref->serviceId == kFreshReference) {
        CServiceIterator it(-1);
        g_cursor = it.FirstLoggedOnService();
    }
    while (g_cursor != nullptr) {
        if (g_cursor->FindNextMessage(messageType, flags, ref)) {
            ref->serviceId = g_cursor->GetServiceId();
            return TRUE;
        }
        g_cursor = NextLoggedOnAfter(g_cursor);
        RESETENUMREF(ref);
    }
    return FALSE;
}

MapiMessage* WINAPI READEMLMESSAGE(EmlEnumRef* ref, DWORD flags) {
    if (!EnsureLibraryStarted()) return nullptr;
    CMailService* service = ServiceOf(ref);
    if (service == nullptr) return nullptr;
    MapiMessage* message = service->ReadMessage(ref, flags);
    if (message != nullptr) g_records[message] = service;
    return message;
}

BOOL WINAPI DELETEEMLMESSAGE(EmlEnumRef* ref) {
    if (!EnsureLibraryStarted()) return FALSE;
    CMailService* service = ServiceOf(ref);
    return service != nullptr && service->DeleteMessage(ref);
}

BOOL WINAPI DISPOSEEMLMESSAGE(EmlEnumRef* /*ref*/, MapiMessage* message) {
    if (!EnsureLibraryStarted()) return FALSE;
    // The record goes back to the service that made it; a pointer never handed out is refused.
    const auto record = g_records.find(message);
    if (record == g_records.end()) return FALSE;
    CMailService* maker = record->second;
    if (!maker->DisposeMessage(message)) return FALSE;
    g_records.erase(record);
    return TRUE;
}
