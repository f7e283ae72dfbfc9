// SPLUSSendMeeting and SPLUSReadMeeting: meeting requests and responses through the mailboxes.
#include <string>

#include "host/splus.h"
#include "mapi_buffers.h"
#include "mapi_calls.h"
#include "mapi_message_record.h"
#include "mapi_sessions.h"
#include "splus_appointment.h"

namespace {

bool IsMeetingClass(LPCSTR messageClass) {
    if (messageClass == nullptr) return false;
    const std::string text = messageClass;
    return text == kMeetingRequestClass || text == kMeetingAcceptedClass || text == kMeetingDeclinedClass;
}

ULONG DeliveryFailure(mail::Status status) {
    switch (status) {
        case mail::Status::notFound: return MAPI_E_UNKNOWN_RECIPIENT;
        case mail::Status::refused: return MAPI_E_INVALID_RECIPS;
        default: return MAPI_E_FAILURE;
    }
}

ULONG SendMeeting(mapi::Session& session, const MapiMessage* record, const EMLAPPT* appointment) {
    if (record == nullptr || appointment == nullptr) return MAPI_E_FAILURE;
    if (!IsMeetingClass(record->lpszMessageType)) return MAPI_E_TYPE_NOT_SUPPORTED;
    mail::Message message;
    if (ULONG result = mapi::MessageFromRecord(*record, session.office, message); result != SUCCESS_SUCCESS) {
        return result;
    }
    mail::Meeting meeting;
    if (!splus::MeetingFromRecord(*appointment, meeting)) return MAPI_E_FAILURE;
    message.meeting = std::move(meeting);
    // The originator is the session's user, whatever the record names.
    mail::Status status = session.office.Deliver(session.user, message, nullptr);
    return status == mail::Status::ok ? SUCCESS_SUCCESS : DeliveryFailure(status);
}

ULONG ReadMeeting(mapi::Session& session, LPSTR messageId, FLAGS flags, lpMapiMessage* record,
                  EMLAPPT** appointment) {
    if (record == nullptr || appointment == nullptr) return MAPI_E_FAILURE;
    *record = nullptr;
    *appointment = nullptr;
    mail::Message stored;
    const std::string id = messageId != nullptr ? messageId : "";
    if (mail::Status status = session.office.Read(session.user, id, stored); status != mail::Status::ok) {
        return status == mail::Status::notFound ? MAPI_E_INVALID_MESSAGE : MAPI_E_FAILURE;
    }
    if (!stored.meeting) return MAPI_E_TYPE_NOT_SUPPORTED;
    if (ULONG result = mapi::ReadMail(session, messageId, flags, record); result != SUCCESS_SUCCESS) return result;
    *appointment = splus::HandOutAppointment(*stored.meeting, stored.note);
    return SUCCESS_SUCCESS;
}

}  // namespace

extern "C" ULONG SPLUSSendMeeting(LHANDLE lhMapiSession, ULONG_PTR /*ulUIParam*/, lpMapiMessage lpMessage,
                                  EMLAPPT* lpAppt, FLAGS /*flFlags*/, ULONG /*ulReserved*/) {
    mapi::Session* session = mapi::FindSession(lhMapiSession);
    if (session == nullptr) return mapi::Finish("SPLUSSendMeeting", nullptr, MAPI_E_INVALID_SESSION);
    return mapi::Finish("SPLUSSendMeeting", session, SendMeeting(*session, lpMessage, lpAppt));
}

extern "C" ULONG SPLUSReadMeeting(LHANDLE lhMapiSession, ULONG_PTR /*ulUIParam*/, LPSTR lpszMessageID, FLAGS flFlags,
                                  ULONG /*ulReserved*/, lpMapiMessage* lppMessage, EMLAPPT** lppAppt) {
    mapi::Session* session = mapi::FindSession(lhMapiSession);
    if (session == nullptr) return mapi::Finish("SPLUSReadMeeting", nullptr, MAPI_E_INVALID_SESSION);
    return mapi::Finish("SPLUSReadMeeting", session, ReadMeeting(*session, lpszMessageID, flFlags, lppMessage, lppAppt));
}
