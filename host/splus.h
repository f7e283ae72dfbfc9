// The meeting library as EMAIL calls it ("SPLUS.DLL", loaded by name at run time and bound by
// name): meeting requests and responses sent, read and saved over a Simple MAPI session. Records
// keep their field order; pointers and handles are native on this platform.
//
// The library (lib/libsplus.so) works over the sessions of the Simple MAPI library of the same
// process and the post office it serves (host/mapi.h):
// - SPLUSBeginSession opens a meeting session over an open Simple MAPI session; it lasts until
//   SPLUSEndSession or until that Simple MAPI session is closed, after which its calls fail
//   with MAPI_E_INVALID_SESSION.
// - SPLUSSendMeeting sends the message record as MAPISendMail does (recipients by address, or by
//   name when the address is null or empty; the originator from the session, never from the
//   record; the class and flags kept) with the appointment in the message: its kind, id,
//   description, start and end ("YYYY/MM/DD HH:MM") and attendees. The class must be one of the
//   meeting classes below (MAPI_E_TYPE_NOT_SUPPORTED); an appointment without kind, start or
//   end, or with texts beyond the post office's limits, is refused (MAPI_E_FAILURE).
// - SPLUSReadMeeting reads a meeting message of the session's mailbox as MAPIReadMail does
//   (MAPI_PEEK leaves it unread) into a message record and an appointment record, each one
//   buffer for SPLUS's MAPIFreeBuffer; a message without an appointment gives
//   MAPI_E_TYPE_NOT_SUPPORTED and hands nothing out.
// - SPLUSSaveAppt saves the appointment into the user's own meeting store and writes its id
//   (kSplusIdLength digits and a NUL) into the identifier buffer.
#pragma once

#include "host/mapi.h"

// Message classes of meeting requests and responses.
constexpr const char* kMeetingRequestClass = "IPM.Microsoft Schedule.MtgReq";
constexpr const char* kMeetingAcceptedClass = "IPM.Microsoft Schedule.MtgRespP";
constexpr const char* kMeetingDeclinedClass = "IPM.Microsoft Schedule.MtgRespN";
// The message flag that marks a meeting request.
constexpr FLAGS kMeetingRequestFlag = 0x00010000;
// Appointment and attendee kinds.
constexpr const char* kOrganizedMeetingKind = "OrganizedMeeting";
constexpr const char* kIndividualAttendeeKind = "Individual";

// Digits of an appointment's id; an identifier buffer holds at least this and a NUL.
constexpr int kSplusIdLength = 12;

// A meeting session: nonzero while it is open.
using SPLUSSESSION = ULONG_PTR;

struct SPLUSATTENDEE {
    ULONG ulReserved;
    LPSTR lpszKind;           // "Individual"
    lpMapiRecipDesc lpRecip;  // name and address
    ULONG ulStatus;
};

struct EMLAPPT {
    ULONG ulReserved;
    LPSTR lpszKind;  // "OrganizedMeeting"
    ULONG ulReserved2[5];
    LPSTR lpszApptId;  // the appointment's id in the organiser's meeting store; may be null
    SHORT nAttendees;
    SHORT nReserved3;
    SPLUSATTENDEE* lpAttendees;
    LPSTR lpszDescription;
    LPSTR lpszNoteText;  // the library's own: the meeting message's text, null when it has none
    // The caller's own, never read, written or freed by the library: EMAIL's READEMLAPPT puts a
    // global memory block here holding a copy of the message's text (0 when it has none).
    HGLOBAL hNoteText;
    LPSTR lpszStart;  // "YYYY/MM/DD HH:MM"
    LPSTR lpszEnd;
};

// The entry points, as function types for binding by name with GetProcAddress. The reserved
// arguments are 0. MAPIFreeBuffer is the library's own, of type LPMAPIFREEBUFFER.
using LPSPLUSBEGINSESSION = ULONG (*)(LHANDLE lhMapiSession, ULONG ulReserved1, ULONG ulReserved2,
                                      ULONG ulReserved3, SPLUSSESSION* lphSession);
using LPSPLUSENDSESSION = ULONG (*)(SPLUSSESSION hSession, ULONG ulReserved1, ULONG ulReserved2, ULONG ulReserved3);
using LPSPLUSREADMEETING = ULONG (*)(LHANDLE lhMapiSession, ULONG_PTR ulUIParam, LPSTR lpszMessageID, FLAGS flFlags,
                                     ULONG ulReserved, lpMapiMessage* lppMessage, EMLAPPT** lppAppt);
using LPSPLUSSENDMEETING = ULONG (*)(LHANDLE lhMapiSession, ULONG_PTR ulUIParam, lpMapiMessage lpMessage,
                                     EMLAPPT* lpAppt, FLAGS flFlags, ULONG ulReserved);
using LPSPLUSSAVEAPPT = ULONG (*)(SPLUSSESSION hSession, ULONG_PTR ulUIParam, FLAGS flFlags, EMLAPPT* lpAppt,
                                  ULONG ulReserved1, ULONG ulReserved2, LPSTR lpszApptID);
