#include "mailmodule/email_link/email_calls.h"

#include "win/library.h"

namespace crvmail::email {
namespace {

// Loaded once and kept until the program ends: the host's other module shares EMAIL, and its
// log-in count, with this one.
HINSTANCE g_library;

HINSTANCE Library() {
    if (!g_library) {
        HINSTANCE loaded = LoadLibrary("EMAIL.DLL");
        if (loaded.value() <= HINSTANCE_ERROR.value()) return HINSTANCE();
        g_library = loaded;
    }
    return g_library;
}

// Calls the export named when the library has it, else answers `absent`.
template <typename Result, typename... Args>
Result Call(const char* name, Result absent, Args... args) {
    HINSTANCE library = Library();
    if (!library) return absent;
    using Proc = Result (*)(Args...);
    auto proc = reinterpret_cast<Proc>(GetProcAddress(library, name));
    return proc != nullptr ? proc(args...) : absent;
}

}  // namespace

SHORT LoginServices() { return Call<SHORT>("LOGINSERVICES", 0); }
SHORT LogoutServices() { return Call<SHORT>("LOGOUTSERVICES", 0); }
BOOL SetupServices(HWND parent) { return Call<BOOL>("SETUPSERVICES", FALSE, parent); }
BOOL IsServiceAvailable(SHORT serviceId) { return Call<BOOL>("ISSERVICEAVAILABLE", FALSE, serviceId); }

SHORT ResetEnumRef(EmlEnumRef* ref) { return Call<SHORT>("RESETENUMREF", 0, ref); }
BOOL EnumMessages(EmlEnumRef* ref) {
    return Call<BOOL>("ENUMEMLMESSAGES", FALSE, static_cast<LPCSTR>(nullptr), DWORD{0}, ref);
}
MapiMessage* ReadMessage(EmlEnumRef* ref, DWORD flags) {
    return Call<MapiMessage*>("READEMLMESSAGE", nullptr, ref, flags);
}
BOOL DisposeMessage(EmlEnumRef* ref, MapiMessage* message) {
    return Call<BOOL>("DISPOSEEMLMESSAGE", FALSE, ref, message);
}
BOOL DeleteMessage(EmlEnumRef* ref) { return Call<BOOL>("DELETEEMLMESSAGE", FALSE, ref); }
SHORT GetNumUnread(DWORD flags) { return Call<SHORT>("GETNUMUNREAD", 0, flags); }

SHORT DisplayMessage(EmlEnumRef* ref, DWORD indexAndCount, HWND parent) {
    return Call<SHORT>("DISPLAYEMLMESSAGE", 0, ref, indexAndCount, parent);
}
BOOL ReplyMessage(EmlEnumRef* ref, HWND parent) { return Call<BOOL>("REPLYEMLMESSAGE", FALSE, ref, parent); }
BOOL ForwardMessage(EmlEnumRef* ref, HWND parent) { return Call<BOOL>("FORWARDEMLMESSAGE", FALSE, ref, parent); }
SHORT PrintMessage(HWND parent, EmlEnumRef* ref) { return Call<SHORT>("ONPRINTMAILMSG", 0, parent, ref); }
BOOL ComposeMessage(HWND parent) { return Call<BOOL>("COMPOSEMESSAGE", FALSE, parent, DWORD{0}); }
BOOL SendMail(LPCSTR subject, LPCSTR text, LPCSTR caption, HWND parent) {
    return Call<BOOL>("SENDMAIL", FALSE, subject, text, DWORD{0}, static_cast<MapiFileDesc*>(nullptr), BOOL{TRUE},
                      caption, parent);
}
BOOL AddressBook(HWND parent, SHORT* serviceId, DWORD* count, MapiRecipDesc** recipients) {
    return Call<BOOL>("ADDRESSBOOK", FALSE, parent, serviceId, static_cast<LPCSTR>(""), DWORD{0}, count, recipients);
}
BOOL DisposeRecipient(SHORT serviceId, MapiRecipDesc* recipients, DWORD count) {
    return Call<BOOL>("DISPOSERECIPIENT", FALSE, serviceId, recipients, count);
}

}  // namespace crvmail::email
