// MAPIFindNext, MAPIReadMail and MAPIDeleteMail: a session's walk over its own mailbox.
#include <cstring>
#include <string>

#include "host/mapi.h"
#include "mapi_calls.h"
#include "mapi_message_record.h"
#include "mapi_sessions.h"

namespace {

// The caller's id text, at most 127 characters; empty for null.
std::string IdText(LPCSTR id) { return id != nullptr ? std::string(id, strnlen(id, kMapiMessageIdSize - 1)) : ""; }

bool Wanted(const mail::Message& message, LPCSTR type, FLAGS flags) {
    bool classMatches = type == nullptr || type[0] == '\0' ? mail::IsOrdinaryClass(message.messageClass)
                                                           : message.messageClass == type;
    return classMatches && ((flags & MAPI_UNREAD_ONLY) == 0 || (message.flags & mail::kUnread) != 0);
}

ULONG FindNext(mapi::Session& session, LPSTR type, LPSTR seedId, FLAGS flags, LPSTR foundId) {
    if (foundId == nullptr) return MAPI_E_FAILURE;
    std::string seed = IdText(seedId);  // read first: the found id may be written over it
    for (const std::string& id : session.office.MessageIds(session.user)) {
        if (id <= seed) continue;  // ids are fixed width, so a deleted seed still has successors
        mail::Message message;
        // Copies that vanished or cannot be read are passed over; reading them fails.
        if (session.office.Read(session.user, id, message) != mail::Status::ok) continue;
        if (!Wanted(message, type, flags)) continue;
        std::memcpy(foundId, id.c_str(), id.size() + 1);
        return SUCCESS_SUCCESS;
    }
    return MAPI_E_NO_MESSAGES;
}

ULONG ReadFailure(mail::Status status) {
    return status == mail::Status::notFound ? MAPI_E_INVALID_MESSAGE : MAPI_E_FAILURE;
}

}  // namespace

namespace mapi {

ULONG ReadMail(Session& session, LPCSTR messageId, FLAGS flags, lpMapiMessage* record) {
    if (record == nullptr) return MAPI_E_FAILURE;
    *record = nullptr;
    std::string id = IdText(messageId);
    mail::Message message;
    if (mail::Status status = session.office.Read(session.user, id, message); status != mail::Status::ok) {
        return ReadFailure(status);
    }
    const mail::Message stored = message;
    bool markRead = (flags & MAPI_PEEK) == 0 && (message.flags & mail::kUnread) != 0;
    if (markRead) {
        message.flags &= ~mail::kUnread;
        if (session.office.Replace(session.user, id, message) != mail::Status::ok) return MAPI_E_FAILURE;
    }
    RecordParts parts = (flags & MAPI_ENVELOPE_ONLY) != 0     ? RecordParts::envelope
                        : (flags & MAPI_SUPPRESS_ATTACH) != 0 ? RecordParts::withoutFiles
                                                              : RecordParts::whole;
    ULONG result = HandOutMessage(message, parts, session.user, record);
    // A read that hands nothing out leaves the message as it was.
    if (result != SUCCESS_SUCCESS && markRead) session.office.Replace(session.user, id, stored);
    return result;
}

}  // namespace mapi

extern "C" ULONG MAPIFindNext(LHANDLE lhSession, ULONG_PTR /*ulUIParam*/, LPSTR lpszMessageType,
                              LPSTR lpszSeedMessageID, FLAGS flFlags, ULONG /*ulReserved*/, LPSTR lpszMessageID) {
    mapi::Session* session = mapi::FindSession(lhSession);
    if (session == nullptr) return mapi::Finish("MAPIFindNext", nullptr, MAPI_E_INVALID_SESSION);
    return mapi::Finish("MAPIFindNext", session,
                        FindNext(*session, lpszMessageType, lpszSeedMessageID, flFlags, lpszMessageID));
}

extern "C" ULONG MAPIReadMail(LHANDLE lhSession, ULONG_PTR /*ulUIParam*/, LPSTR lpszMessageID, FLAGS flFlags,
                              ULONG /*ulReserved*/, lpMapiMessage* lppMessage) {
    mapi::Session* session = mapi::FindSession(lhSession);
    if (session == nullptr) return mapi::Finish("MAPIReadMail", nullptr, MAPI_E_INVALID_SESSION);
    return mapi::Finish("MAPIReadMail", session, mapi::ReadMail(*session, lpszMessageID, flFlags, lppMessage));
}

extern "C" ULONG MAPIDeleteMail(LHANDLE lhSession, ULONG_PTR /*ulUIParam*/, LPSTR lpszMessageID, FLAGS /*flFlags*/,
                                ULONG /*ulReserved*/) {
    mapi::Session* session = mapi::FindSession(lhSession);
    if (session == nullptr) return mapi::Finish("MAPIDeleteMail", nullptr, MAPI_E_INVALID_SESSION);
    mail::Status status = session->office.Delete(session->user, IdText(lpszMessageID));
    return mapi::Finish("MAPIDeleteMail", session, status == mail::Status::ok ? SUCCESS_SUCCESS : ReadFailure(status));
}
