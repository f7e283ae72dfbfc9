// RESPONDSPLUSAPPT: the answer to a meeting request, accepted or declined, written in the meeting
// reply dialog and mailed back to its organiser with the appointment.
#include <string>

#include "mailsvc/email.h"
#include "mailsvc/email_app.h"
#include "mailsvc/meeting_logon.h"
#include "mailsvc/meeting_reply_dlg.h"
#include "mailsvc/splus_library.h"

namespace {

constexpr SHORT kAccept = 0;
constexpr SHORT kDecline = 1;

std::string OrEmpty(LPCSTR text) { return text != nullptr ? text : ""; }

// The quoted request that opens the reply when the user wants it.
std::string QuotedRequest(const MapiMessage& request, const EMLAPPT& appointment) {
    std::string text = "\r\n--------------------\r\n";
    if (request.lpOriginator != nullptr) text += "From:  " + OrEmpty(request.lpOriginator->lpszName) + "\r\n";
    if (request.lpszSubject != nullptr) text += "Subject:  " + OrEmpty(request.lpszSubject) + "\r\n";
    text += "Message Date:  " + OrEmpty(request.lpszDateReceived) + "\r\n";
    text += "Appointment Start:  " + OrEmpty(appointment.lpszStart) + "\r\n";
    text += "Appointment End:  " + OrEmpty(appointment.lpszEnd) + "\r\n\r\n";
    return text + OrEmpty(request.lpszNoteText);
}

BOOL Respond(const MapiMessage& request, EMLAPPT* appointment, SHORT response, HWND parent) {
    std::string subject = OrEmpty(request.lpszSubject);
    LPCSTR responseClass = nullptr;
    if (response == kAccept) {
        subject = "YES:  " + subject;
        responseClass = kMeetingAcceptedClass;
    } else if (response == kDecline) {
        subject = "NO:  " + subject;
        responseClass = kMeetingDeclinedClass;
    }
    std::string text;
    if (AfxMessageBox(IDS_INCLUDE_ORIGINAL, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES) {
        text = QuotedRequest(request, *appointment);
    }
    MapiRecipDesc organiser{};
    MapiMessage reply{};
    reply.lpszSubject = subject.data();
    reply.lpszNoteText = text.data();
    reply.lpszMessageType = const_cast<LPSTR>(responseClass);
    if (request.lpOriginator != nullptr) {
        organiser = *request.lpOriginator;
        organiser.ulRecipClass = MAPI_TO;
        reply.nRecipCount = 1;
        reply.lpRecips = &organiser;
    }
    CMeetingReplyDlg dialog(&reply, appointment, nullptr, parent ? CWnd::FromHandle(parent) : nullptr);
    return dialog.DoModal() == IDOK;
}

}  // namespace

BOOL WINAPI RESPONDSPLUSAPPT(LPCSTR messageId, SHORT response, HWND parent) {
    if (!EnsureLibraryStarted()) return FALSE;
    KeepMeetingSessionCurrent();
    MapiMessage* request = nullptr;
    EMLAPPT* appointment = nullptr;
    if (theSplusLibrary.ReadMeeting(messageId, 0, &request, &appointment) != SUCCESS_SUCCESS) return FALSE;
    const BOOL sent = Respond(*request, appointment, response, parent);
    theSplusLibrary.FreeBuffer(request);
    theSplusLibrary.FreeBuffer(appointment);
    return sent;
}
