// CMapiService: Microsoft Mail through Simple MAPI, the mail library "MAPI.DLL" loaded by name
// from the library directory and bound by name. Service id 0.
#pragma once

#include "mailsvc/mail_service.h"

#pragma GCC visibility push(hidden)

class CMapiService : public CMailService {
    DECLARE_DYNAMIC(CMapiService)
public:
    CMapiService() : CMailService(kMapiServiceId) {}

    BOOL LoadServiceLibrary() override;
    void FreeServiceLibrary() override;
    SHORT GetServiceName(LPSTR buffer, SHORT size) override;
    BOOL Logon(HWND parent, LPSTR name, LPSTR password, DWORD flags) override;
    BOOL Logoff(HWND parent) override;
    BOOL FindNextMessage(LPCSTR messageType, DWORD flags, EmlEnumRef* ref) override;
    MapiMessage* ReadMessage(EmlEnumRef* ref, DWORD flags) override;
    BOOL DeleteMessage(EmlEnumRef* ref) override;
    BOOL DisposeMessage(MapiMessage* message) override;
    BOOL QueryNewMessages() override;
    SHORT GetNumUnread() override;
    BOOL ResolveName(LPCSTR name, HWND parent, DWORD flags, MapiRecipDesc** recipient) override;
    BOOL FreeRecipients(MapiRecipDesc* entries, DWORD count) override;
    BOOL ShowAddressBook(HWND parent, LPCSTR caption, DWORD editFields, LPCSTR labels, DWORD* count,
                         MapiRecipDesc** entries) override;
    BOOL SubmitMessage(MapiMessage* message, DWORD flags) override;
    BOOL SaveMessage(MapiMessage* message, DWORD flags, EmlEnumRef* ref) override;

    // The Simple MAPI session the meeting library works over; 0 while none is open.
    LHANDLE GetSession() const { return m_lhSession; }

private:
    struct EntryPoints {
        LPMAPILOGON logon = nullptr;
        LPMAPILOGOFF logoff = nullptr;
        LPMAPIFINDNEXT findNext = nullptr;
        LPMAPIREADMAIL readMail = nullptr;
        LPMAPIFREEBUFFER freeBuffer = nullptr;
        LPMAPIDELETEMAIL deleteMail = nullptr;
        LPMAPIRESOLVENAME resolveName = nullptr;
        LPMAPIADDRESS address = nullptr;
        LPMAPISENDMAIL sendMail = nullptr;
        LPMAPISAVEMAIL saveMail = nullptr;
    };

    // One search from the id in the reference; the id found replaces it.
    BOOL FindNext(LPCSTR messageType, DWORD flags, EmlEnumRef* ref);

    LHANDLE m_lhSession = 0;
    HINSTANCE m_hLibrary;
    EntryPoints m_api;
};

// The one Simple MAPI service of the library.
extern CMapiService theMapiService;

#pragma GCC visibility pop
