#include "mailsvc/splus_library.h"

namespace {

template <class Proc>
void Bind(HINSTANCE library, LPCSTR name, Proc& proc) {
    proc = reinterpret_cast<Proc>(GetProcAddress(library, name));
}

}  // namespace

void CSplusLibrary::Load() {
    m_bLoaded = 0;
    const UINT previousMode = SetErrorMode(SEM_NOOPENFILEERRORBOX);
    m_hLibrary = LoadLibrary("SPLUS.DLL");
    if (HINSTANCE_ERROR < m_hLibrary) {
        m_bLoaded = 1;
        Bind(m_hLibrary, "SPLUSReadMeeting", m_api.readMeeting);
        Bind(m_hLibrary, "SPLUSSendMeeting", m_api.sendMeeting);
        Bind(m_hLibrary, "SPLUSBeginSession", m_api.beginSession);
        Bind(m_hLibrary, "SPLUSEndSession", m_api.endSession);
        Bind(m_hLibrary, "SPLUSSaveAppt", m_api.saveAppt);
        Bind(m_hLibrary, "MAPIFreeBuffer", m_api.freeBuffer);
    }
    SetErrorMode(previousMode);
}

void CSplusLibrary::Free() {
    if (HINSTANCE_ERROR < m_hLibrary) FreeLibrary(m_hLibrary);
    m_hLibrary = HINSTANCE();
    m_bLoaded = 0;
    m_api = EntryPoints{};
    m_hSession = 0;
    m_lhBegunOver = 0;
    m_pMapiService = nullptr;
}

LHANDLE CSplusLibrary::MapiSession() const {
    return m_pMapiService != nullptr && m_pMapiService->IsLoggedOn() ? m_pMapiService->GetSession() : 0;
}

BOOL CSplusLibrary::BeginSession(CMapiService* service) {
    m_pMapiService = service;
    if (m_api.beginSession == nullptr) return FALSE;
    const LHANDLE over = MapiSession();
    SPLUSSESSION session = 0;
    if (m_api.beginSession(over, 0, 0, 0, &session) != SUCCESS_SUCCESS) return FALSE;
    m_hSession = session;
    m_lhBegunOver = over;
    return TRUE;
}

BOOL CSplusLibrary::EndSession() {
    const SPLUSSESSION session = m_hSession;
    m_hSession = 0;
    m_lhBegunOver = 0;
    return session != 0 && m_api.endSession != nullptr && m_api.endSession(session, 0, 0, 0) == SUCCESS_SUCCESS;
}

void CSplusLibrary::FollowSessionChange() {
    if (m_pMapiService == nullptr || MapiSession() == m_lhBegunOver) return;
    EndSession();
    if (MapiSession() != 0) BeginSession(m_pMapiService);
}

ULONG CSplusLibrary::ReadMeeting(LPCSTR messageId, FLAGS flags, MapiMessage** message, EMLAPPT** appointment) {
    if (m_api.readMeeting == nullptr || MapiSession() == 0) return MAPI_E_NOT_SUPPORTED;
    return m_api.readMeeting(MapiSession(), 0, const_cast<LPSTR>(messageId), flags, 0, message, appointment);
}

ULONG CSplusLibrary::SendMeeting(MapiMessage* message, EMLAPPT* appointment) {
    if (m_api.sendMeeting == nullptr || MapiSession() == 0) return MAPI_E_NOT_SUPPORTED;
    return m_api.sendMeeting(MapiSession(), 0, message, appointment, 0, 0);
}

ULONG CSplusLibrary::SaveAppt(EMLAPPT* appointment, LPSTR idOut) {
    if (m_api.saveAppt == nullptr || m_hSession == 0) return MAPI_E_NOT_SUPPORTED;
    return m_api.saveAppt(m_hSession, 0, 0, appointment, 0, 0, idOut);
}

ULONG CSplusLibrary::FreeBuffer(LPVOID buffer) {
    if (m_api.freeBuffer == nullptr) return MAPI_E_NOT_SUPPORTED;
    return m_api.freeBuffer(buffer);
}
