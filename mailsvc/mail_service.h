// CMailService: one mail system behind EMAIL's exports. Each back end (Simple MAPI, VIM) derives
// from it and exists once, for the life of the library.
#pragma once

#include "afx/afxwin.h"
#include "host/mapi.h"
#include "mailsvc/email.h"

#pragma GCC visibility push(hidden)

class CMailService : public CObject {
    DECLARE_DYNAMIC(CMailService)
public:
    explicit CMailService(SHORT serviceId) : m_nServiceId(serviceId) {}

    SHORT GetServiceId() const { return m_nServiceId; }
    BOOL IsLoggedOn() const { return m_bLoggedOn != 0; }

    // The mail library was loaded and its entry points bound.
    virtual BOOL LoadServiceLibrary() = 0;
    virtual void FreeServiceLibrary() = 0;
    // Copies the display name into buffer (cut to fit); its length.
    virtual SHORT GetServiceName(LPSTR buffer, SHORT size) = 0;
    // name and password are writable buffers of at least 64 bytes. MAPI_LOGON_UI lets the mail
    // system ask the user; MAPI_FORCE_DOWNLOAD asks it to fetch new mail now.
    virtual BOOL Logon(HWND parent, LPSTR name, LPSTR password, DWORD flags) = 0;
    virtual BOOL Logoff(HWND parent) = 0;
    virtual BOOL FindNextMessage(LPCSTR messageType, DWORD flags, EmlEnumRef* ref) = 0;
    virtual MapiMessage* ReadMessage(EmlEnumRef* ref, DWORD flags) = 0;
    virtual BOOL DeleteMessage(EmlEnumRef* ref) = 0;
    // The record (from this service's ReadMessage) and its temporary attachment files are gone.
    virtual BOOL DisposeMessage(MapiMessage* message) = 0;
    virtual BOOL QueryNewMessages() = 0;
    virtual SHORT GetNumUnread() = 0;
    virtual BOOL ResolveName(LPCSTR name, HWND parent, DWORD flags, MapiRecipDesc** recipient) = 0;
    virtual BOOL FreeRecipients(MapiRecipDesc* entries, DWORD count) = 0;
    virtual BOOL ShowAddressBook(HWND parent, LPCSTR caption, DWORD editFields, LPCSTR labels, DWORD* count,
                                 MapiRecipDesc** entries) = 0;
    virtual BOOL SubmitMessage(MapiMessage* message, DWORD flags) = 0;
    virtual BOOL SaveMessage(MapiMessage* message, DWORD flags, EmlEnumRef* ref) = 0;

protected:
    const SHORT m_nServiceId;
    // Set only by the back ends' Logon and Logoff.
    SHORT m_bLoggedOn = 0;
};

#pragma GCC visibility pop
