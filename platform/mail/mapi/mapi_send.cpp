// MAPISendMail and MAPISaveMail.
#include <string>

#include "host/mapi.h"
#include "mapi_calls.h"
#include "mapi_message_record.h"
#include "mapi_sessions.h"

namespace {

ULONG SendFailure(mail::Status status) {
    switch (status) {
        case mail::Status::notFound: return MAPI_E_UNKNOWN_RECIPIENT;
        case mail::Status::refused: return MAPI_E_INVALID_RECIPS;
        default: return MAPI_E_FAILURE;
    }
}

ULONG SendMail(mapi::Session& session, const MapiMessage* record) {
    if (record == nullptr) return MAPI_E_FAILURE;
    mail::Message message;
    if (ULONG result = mapi::MessageFromRecord(*record, session.office, message); result != SUCCESS_SUCCESS) {
        return result;
    }
    // The originator comes from the session whatever the record says.
    mail::Status status = session.office.Deliver(session.user, message, nullptr);
    return status == mail::Status::ok ? SUCCESS_SUCCESS : SendFailure(status);
}

// Replaces the copy the id names with the record's contents; originator, date, flags and id stay.
ULONG SaveMail(mapi::Session& session, const MapiMessage* record, LPSTR messageId) {
    if (record == nullptr || messageId == nullptr || !mail::IsMessageId(messageId)) return MAPI_E_INVALID_MESSAGE;
    mail::Message stored;
    mail::Status status = session.office.Read(session.user, messageId, stored);
    if (status != mail::Status::ok) return status == mail::Status::notFound ? MAPI_E_INVALID_MESSAGE : MAPI_E_FAILURE;
    mail::Message saved;
    if (ULONG result = mapi::MessageFromRecord(*record, session.office, saved); result != SUCCESS_SUCCESS) {
        return result;
    }
    saved.originator = stored.originator;
    saved.dateReceived = stored.dateReceived;
    saved.flags = stored.flags;
    return session.office.Replace(session.user, messageId, saved) == mail::Status::ok ? SUCCESS_SUCCESS
                                                                                       : MAPI_E_FAILURE;
}

}  // namespace

extern "C" ULONG MAPISendMail(LHANDLE lhSession, ULONG_PTR /*ulUIParam*/, lpMapiMessage lpMessage, FLAGS /*flFlags*/,
                              ULONG /*ulReserved*/) {
    mapi::Session* session = mapi::FindSession(lhSession);
    if (session == nullptr) return mapi::Finish("MAPISendMail", nullptr, MAPI_E_INVALID_SESSION);
    return mapi::Finish("MAPISendMail", session, SendMail(*session, lpMessage));
}

extern "C" ULONG MAPISaveMail(LHANDLE lhSession, ULONG_PTR /*ulUIParam*/, lpMapiMessage lpMessage, FLAGS /*flFlags*/,
                              ULONG /*ulReserved*/, LPSTR lpszMessageID) {
    mapi::Session* session = mapi::FindSession(lhSession);
    if (session == nullptr) return mapi::Finish("MAPISaveMail", nullptr, MAPI_E_INVALID_SESSION);
    return mapi::Finish("MAPISaveMail", session, SaveMail(*session, lpMessage, lpszMessageID));
}
