// The meeting exports: reading, saving and sending meeting requests through the meeting library,
// and giving its buffers back.
#include <cstring>

#include "mailsvc/email.h"
#include "mailsvc/email_app.h"
#include "mailsvc/meeting_logon.h"
#include "mailsvc/splus_library.h"

namespace {

constexpr std::size_t kAppointmentIdSize = 256;

BOOL LibraryReady() {
    if (!EnsureLibraryStarted()) return FALSE;
    KeepMeetingSessionCurrent();
    return TRUE;
}

// A movable, zero-filled block holding the text and its NUL; 0 when it cannot be had.
HGLOBAL TextBlock(LPCSTR text) {
    const std::size_t length = std::strlen(text);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<DWORD>(length + 1));
    if (block == HGLOBAL()) return block;
    std::memcpy(GlobalLock(block), text, length);
    GlobalUnlock(block);
    return block;
}

}  // namespace

BOOL WINAPI READEMLAPPT(LPCSTR messageId, EMLAPPT** appt) {
    if (!LibraryReady() || appt == nullptr) return FALSE;
    MapiMessage* message = nullptr;
    EMLAPPT* appointment = nullptr;
    if (theSplusLibrary.ReadMeeting(messageId, MAPI_PEEK, &message, &appointment) != SUCCESS_SUCCESS) return FALSE;
    // The caller's own copy of the text, in its own field; the library's note stays as it was.
    appointment->hNoteText = message->lpszNoteText != nullptr ? TextBlock(message->lpszNoteText) : HGLOBAL();
    const BOOL copied = message->lpszNoteText == nullptr || appointment->hNoteText != HGLOBAL();
    theSplusLibrary.FreeBuffer(message);
    if (!copied) {
        theSplusLibrary.FreeBuffer(appointment);
        return FALSE;
    }
    *appt = appointment;
    return TRUE;
}

BOOL WINAPI READEMLMEETING(LPCSTR messageId, MapiMessage** msg, EMLAPPT** appt) {
    if (!LibraryReady()) return FALSE;
    return theSplusLibrary.ReadMeeting(messageId, 0, msg, appt) == SUCCESS_SUCCESS;
}

BOOL WINAPI SAVEEMLAPPT(EMLAPPT* appt, LPSTR idOut) {
    if (!LibraryReady()) return FALSE;
    return theSplusLibrary.SaveAppt(appt, idOut) == SUCCESS_SUCCESS;
}

BOOL WINAPI SENDEMLAPPT(EMLAPPT* appt, LPCSTR subject, LPCSTR noteText, MapiRecipDesc* recips, DWORD nRecips) {
    if (!LibraryReady() || appt == nullptr) return FALSE;
    char id[kAppointmentIdSize] = {};
    if (theSplusLibrary.SaveAppt(appt, id) != SUCCESS_SUCCESS) return FALSE;
    // The saved appointment's id travels with the request; the caller's field is his again after.
    const LPSTR callersId = appt->lpszApptId;
    appt->lpszApptId = id;
    MapiMessage request{};
    request.lpszSubject = const_cast<LPSTR>(subject);
    request.lpszNoteText = const_cast<LPSTR>(noteText);
    request.lpszMessageType = const_cast<LPSTR>(kMeetingRequestClass);
    request.flFlags = kMeetingRequestFlag;
    request.nRecipCount = nRecips;
    request.lpRecips = recips;
    const BOOL sent = theSplusLibrary.SendMeeting(&request, appt) == SUCCESS_SUCCESS;
    appt->lpszApptId = callersId;
    return sent;
}

BOOL WINAPI SENDEMLMEETING(MapiMessage* msg, EMLAPPT* appt) {
    if (!LibraryReady()) return FALSE;
    return theSplusLibrary.SendMeeting(msg, appt) == SUCCESS_SUCCESS;
}

DWORD WINAPI DISPOSESPLUSBUFFER(LPVOID buffer) {
    if (!EnsureLibraryStarted()) return MAPI_E_NOT_SUPPORTED;
    return theSplusLibrary.FreeBuffer(buffer);
}
