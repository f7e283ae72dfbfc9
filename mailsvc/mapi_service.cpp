// The Simple MAPI back end: each operation is one Simple MAPI call (or a short loop of them) on
// the service's session.
#include "mailsvc/mapi_service.h"

#include <cstring>

#include "mailsvc/attachment_copies.h"
#include "mailsvc/email_ids.h"

IMPLEMENT_DYNAMIC(CMapiService, CMailService)

namespace {

// Larger than any id, so that a mail library answering with too long an id cannot write past it.
constexpr std::size_t kFoundIdSize = 512;

template <class Proc>
void Bind(HINSTANCE library, LPCSTR name, Proc& proc) {
    proc = reinterpret_cast<Proc>(GetProcAddress(library, name));
}

ULONG_PTR UiParam(HWND parent) { return HandleWord(parent); }

// The id in the reference as a separate text (at most 127 characters), so that a call that writes
// its answer over the seed reads the seed whole.
void CopyIdOut(const EmlEnumRef* ref, char (&id)[kFoundIdSize]) {
    std::memset(id, 0, sizeof id);
    const auto* text = reinterpret_cast<const char*>(ref->position);
    std::memcpy(id, text, strnlen(text, kEnumPositionSize - 1));
}

// Writes the id into the reference's cleared position; FALSE (the reference unchanged) when the
// id would not fit.
BOOL CopyIdIn(const char (&id)[kFoundIdSize], EmlEnumRef* ref) {
    const std::size_t length = strnlen(id, sizeof id);
    if (length >= kEnumPositionSize) return FALSE;
    std::memset(ref->position, 0, sizeof ref->position);
    std::memcpy(ref->position, id, length);
    return TRUE;
}

}  // namespace

BOOL CMapiService::LoadServiceLibrary() {
    const UINT previousMode = SetErrorMode(SEM_NOOPENFILEERRORBOX);
    m_hLibrary = LoadLibrary("MAPI.DLL");
    SetErrorMode(previousMode);
    if (!(HINSTANCE_ERROR < m_hLibrary)) return FALSE;
    Bind(m_hLibrary, "MAPILogon", m_api.logon);
    Bind(m_hLibrary, "MAPILogoff", m_api.logoff);
    Bind(m_hLibrary, "MAPIFindNext", m_api.findNext);
    Bind(m_hLibrary, "MAPIReadMail", m_api.readMail);
    Bind(m_hLibrary, "MAPIFreeBuffer", m_api.freeBuffer);
    Bind(m_hLibrary, "MAPIDeleteMail", m_api.deleteMail);
    Bind(m_hLibrary, "MAPIResolveName", m_api.resolveName);
    Bind(m_hLibrary, "MAPIAddress", m_api.address);
    Bind(m_hLibrary, "MAPISendMail", m_api.sendMail);
    Bind(m_hLibrary, "MAPISaveMail", m_api.saveMail);
    return TRUE;
}

void CMapiService::FreeServiceLibrary() {
    if (HINSTANCE_ERROR < m_hLibrary) FreeLibrary(m_hLibrary);
    // The library's sessions and entry points went with it.
    m_hLibrary = HINSTANCE();
    m_api = EntryPoints{};
    m_lhSession = 0;
    m_bLoggedOn = 0;
}

SHORT CMapiService::GetServiceName(LPSTR buffer, SHORT size) {
    return static_cast<SHORT>(LoadString(AfxGetResourceHandle(), IDS_MAPI_SERVICE_NAME, buffer, size));
}

BOOL CMapiService::Logon(HWND parent, LPSTR name, LPSTR password, DWORD flags) {
    const BOOL done = m_api.logon != nullptr &&
                      m_api.logon(UiParam(parent), name, password, flags | MAPI_LOGON_UI, 0, &m_lhSession) ==
                          SUCCESS_SUCCESS;
    m_bLoggedOn = static_cast<SHORT>(done);
    return done;
}

BOOL CMapiService::Logoff(HWND parent) {
    if (!IsLoggedOn() || m_api.logoff == nullptr) return FALSE;
    if (m_api.logoff(m_lhSession, UiParam(parent), 0, 0) != SUCCESS_SUCCESS) return FALSE;
    m_lhSession = 0;
    m_bLoggedOn = 0;
    return TRUE;
}

BOOL CMapiService::FindNext(LPCSTR messageType, DWORD flags, EmlEnumRef* ref) {
    if (m_api.findNext == nullptr) return FALSE;
    char seed[kFoundIdSize];
    CopyIdOut(ref, seed);
    char found[kFoundIdSize] = {};
    if (m_api.findNext(m_lhSession, 0, const_cast<LPSTR>(messageType), seed, flags, 0, found) != SUCCESS_SUCCESS) {
        return FALSE;
    }
    return CopyIdIn(found, ref);
}

BOOL CMapiService::FindNextMessage(LPCSTR messageType, DWORD flags, EmlEnumRef* ref) {
    return IsLoggedOn() && FindNext(messageType, flags, ref);
}

MapiMessage* CMapiService::ReadMessage(EmlEnumRef* ref, DWORD flags) {
    if (!IsLoggedOn() || m_api.readMail == nullptr) return nullptr;
    char id[kFoundIdSize];
    CopyIdOut(ref, id);
    MapiMessage* message = nullptr;
    if (m_api.readMail(m_lhSession, 0, id, flags, 0, &message) != SUCCESS_SUCCESS) return nullptr;
    return message;
}

BOOL CMapiService::DeleteMessage(EmlEnumRef* ref) {
    if (!IsLoggedOn() || m_api.deleteMail == nullptr) return FALSE;
    char id[kFoundIdSize];
    CopyIdOut(ref, id);
    return m_api.deleteMail(m_lhSession, 0, id, 0, 0) == SUCCESS_SUCCESS;
}

BOOL CMapiService::DisposeMessage(MapiMessage* message) {
    if (!IsLoggedOn()) return FALSE;
    DeleteAttachmentCopies(*message);
    return m_api.freeBuffer != nullptr && m_api.freeBuffer(message) == SUCCESS_SUCCESS;
}

BOOL CMapiService::QueryNewMessages() {
    EmlEnumRef fresh;
    RESETENUMREF(&fresh);
    return FindNextMessage(nullptr, MAPI_UNREAD_ONLY, &fresh);
}

SHORT CMapiService::GetNumUnread() {
    if (!IsLoggedOn()) return 0;
    EmlEnumRef ref;
    RESETENUMREF(&ref);
    SHORT count = 0;
    while (FindNext("", MAPI_UNREAD_ONLY, &ref)) ++count;
    return count;
}

BOOL CMapiService::ResolveName(LPCSTR name, HWND parent, DWORD flags, MapiRecipDesc** recipient) {
    if (!IsLoggedOn() || m_api.resolveName == nullptr) return FALSE;
    return m_api.resolveName(m_lhSession, UiParam(parent), const_cast<LPSTR>(name), flags, 0, recipient) ==
           SUCCESS_SUCCESS;
}

BOOL CMapiService::FreeRecipients(MapiRecipDesc* entries, DWORD /*count*/) {
    if (!IsLoggedOn() || m_api.freeBuffer == nullptr) return FALSE;
    return m_api.freeBuffer(entries) == SUCCESS_SUCCESS;
}

BOOL CMapiService::ShowAddressBook(HWND parent, LPCSTR caption, DWORD editFields, LPCSTR labels, DWORD* count,
                                   MapiRecipDesc** entries) {
    if (!IsLoggedOn() || m_api.address == nullptr) return FALSE;
    return m_api.address(m_lhSession, UiParam(parent), const_cast<LPSTR>(caption), editFields,
                         const_cast<LPSTR>(labels), 0, nullptr, 0, 0, count, entries) == SUCCESS_SUCCESS;
}

BOOL CMapiService::SubmitMessage(MapiMessage* message, DWORD flags) {
    // Made with the session as it stands: the mail system refuses a send without one.
    return m_api.sendMail != nullptr && m_api.sendMail(m_lhSession, 0, message, flags, 0) == SUCCESS_SUCCESS;
}

BOOL CMapiService::SaveMessage(MapiMessage* message, DWORD flags, EmlEnumRef* ref) {
    if (m_api.saveMail == nullptr) return FALSE;
    char id[kFoundIdSize];
    CopyIdOut(ref, id);
    if (m_api.saveMail(m_lhSession, 0, message, flags, 0, id) != SUCCESS_SUCCESS) return FALSE;
    return CopyIdIn(id, ref);
}
