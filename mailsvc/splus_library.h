// CSplusLibrary: the meeting library "SPLUS.DLL", loaded by name from the library directory at
// the library's start-up and bound by name, and the one meeting session EMAIL keeps over the
// Simple MAPI service's session. A missing library or entry point is never called: the call
// answers MAPI_E_NOT_SUPPORTED.
#pragma once

#include "afx/afxwin.h"
#include "host/splus.h"
#include "mailsvc/mapi_service.h"

#pragma GCC visibility push(hidden)

class CSplusLibrary : public CObject {
public:
    // Loads and binds the library; without it the library simply stays unloaded.
    void Load();
    // Frees the library; the meeting session and the stored service go with it.
    void Free();
    BOOL IsLoaded() const { return m_bLoaded != 0; }

    // Stores the service and begins the meeting session over its Simple MAPI session.
    BOOL BeginSession(CMapiService* service);
    // Forgets the stored service (it is no longer logged on); the meeting exports then fail.
    void ForgetService() { m_pMapiService = nullptr; }
    // Ends the meeting session; TRUE when the library ended it.
    BOOL EndSession();
    // When the service's Simple MAPI session is no longer the one the meeting session was begun
    // over (it logged on anew), ends the meeting session and begins it again over the new one.
    void FollowSessionChange();
    BOOL HasSession() const { return m_hSession != 0; }

    // The entry points over the stored service's Simple MAPI session and the meeting session.
    ULONG ReadMeeting(LPCSTR messageId, FLAGS flags, MapiMessage** message, EMLAPPT** appointment);
    ULONG SendMeeting(MapiMessage* message, EMLAPPT* appointment);
    ULONG SaveAppt(EMLAPPT* appointment, LPSTR idOut);
    ULONG FreeBuffer(LPVOID buffer);

private:
    struct EntryPoints {
        LPSPLUSREADMEETING readMeeting = nullptr;
        LPSPLUSSENDMEETING sendMeeting = nullptr;
        LPSPLUSBEGINSESSION beginSession = nullptr;
        LPSPLUSENDSESSION endSession = nullptr;
        LPSPLUSSAVEAPPT saveAppt = nullptr;
        LPMAPIFREEBUFFER freeBuffer = nullptr;
    };

    LHANDLE MapiSession() const;

    SHORT m_bLoaded = 0;
    SPLUSSESSION m_hSession = 0;
    HINSTANCE m_hLibrary;
    CMapiService* m_pMapiService = nullptr;
    EntryPoints m_api;
    // The Simple MAPI session the meeting session was begun over.
    LHANDLE m_lhBegunOver = 0;
};

// The one meeting library of the library (library_objects.cpp).
extern CSplusLibrary theSplusLibrary;

#pragma GCC visibility pop
