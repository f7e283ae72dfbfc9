// SPLUSBeginSession, SPLUSEndSession and SPLUSSaveAppt: meeting sessions and the user's own
// meeting store.
#include <cstring>
#include <string>

#include "host/splus.h"
#include "mapi_calls.h"
#include "splus_appointment.h"
#include "splus_sessions.h"

namespace {

ULONG SaveAppt(mapi::Session& session, const EMLAPPT* record, LPSTR idOut) {
    if (record == nullptr) return MAPI_E_FAILURE;
    // The store gives the appointment its id, whatever the record's field holds.
    EMLAPPT withoutId = *record;
    withoutId.lpszApptId = nullptr;
    mail::Meeting meeting;
    if (!splus::MeetingFromRecord(withoutId, meeting)) return MAPI_E_FAILURE;
    std::string id;
    if (session.office.SaveMeeting(session.user, meeting, &id) != mail::Status::ok) return MAPI_E_FAILURE;
    if (idOut != nullptr) std::memcpy(idOut, id.c_str(), id.size() + 1);
    return SUCCESS_SUCCESS;
}

}  // namespace

extern "C" ULONG SPLUSBeginSession(LHANDLE lhMapiSession, ULONG /*ulReserved1*/, ULONG /*ulReserved2*/,
                                   ULONG /*ulReserved3*/, SPLUSSESSION* lphSession) {
    mapi::Session* session = mapi::FindSession(lhMapiSession);
    if (lphSession == nullptr) return mapi::Finish("SPLUSBeginSession", session, MAPI_E_FAILURE);
    *lphSession = 0;
    if (session == nullptr) return mapi::Finish("SPLUSBeginSession", nullptr, MAPI_E_INVALID_SESSION);
    *lphSession = splus::OpenMeetingSession(lhMapiSession);
    return mapi::Finish("SPLUSBeginSession", session, SUCCESS_SUCCESS);
}

extern "C" ULONG SPLUSEndSession(SPLUSSESSION hSession, ULONG /*ulReserved1*/, ULONG /*ulReserved2*/,
                                 ULONG /*ulReserved3*/) {
    mapi::Session* session = splus::FindMeetingSession(hSession);
    // A session whose Simple MAPI session has gone is still closed, and reported.
    const bool closed = splus::CloseMeetingSession(hSession);
    return mapi::Finish("SPLUSEndSession", session,
                        closed && session != nullptr ? SUCCESS_SUCCESS : MAPI_E_INVALID_SESSION);
}

extern "C" ULONG SPLUSSaveAppt(SPLUSSESSION hSession, ULONG_PTR /*ulUIParam*/, FLAGS /*flFlags*/, EMLAPPT* lpAppt,
                               ULONG /*ulReserved1*/, ULONG /*ulReserved2*/, LPSTR lpszApptID) {
    mapi::Session* session = splus::FindMeetingSession(hSession);
    if (session == nullptr) return mapi::Finish("SPLUSSaveAppt", nullptr, MAPI_E_INVALID_SESSION);
    return mapi::Finish("SPLUSSaveAppt", session, SaveAppt(*session, lpAppt, lpszApptID));
}
