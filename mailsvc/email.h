// EMAIL's exported mail interface: one set of functions over the mail services that are logged on.
// Callers bind the exports by name or by ordinal (the ordinal is noted at each).
#pragma once

#include <cstddef>

#include "host/mapi.h"
#include "host/splus.h"
#include "win/types.h"

#define EMAIL_EXPORT extern "C" __attribute__((visibility("default")))

// Service ids: the indexes of the service registry.
constexpr SHORT kMapiServiceId = 0;  // Microsoft Mail through Simple MAPI
constexpr SHORT kVimServiceId = 1;   // Lotus cc:Mail through VIM
constexpr SHORT kServiceSlots = 2;

// The caller's reference to one message of one service. A fresh reference (RESETENUMREF) has
// service id -1 and an all-zero position; a copy of the 130 bytes names the same message.
constexpr SHORT kFreshReference = -1;
constexpr std::size_t kEnumPositionSize = 128;
struct EmlEnumRef {
    SHORT serviceId;
    BYTE position[kEnumPositionSize];  // the service's own: Simple MAPI keeps the message id here
};
static_assert(sizeof(EmlEnumRef) == 130);
static_assert(offsetof(EmlEnumRef, position) == 2);

// --- Log-in -------------------------------------------------------------------------------------
// 1: logs on, at the first call, every service whose start-up flag is set; later calls only count.
// The number of services logged on.
EMAIL_EXPORT SHORT WINAPI LOGINSERVICES();
// 2: releases one LOGINSERVICES; the last release logs every service off. Always 1.
EMAIL_EXPORT SHORT WINAPI LOGOUTSERVICES();
// 3: runs the Mail Services dialog owned by the window; TRUE when it ended with OK.
EMAIL_EXPORT BOOL WINAPI SETUPSERVICES(HWND parent);
// 4: stores the service's log-in name, password (protected) and start-up flag in email.ini.
EMAIL_EXPORT void WINAPI SETLOGINPARAMS(SHORT serviceId, LPCSTR name, LPCSTR password, SHORT startup);
// 5: reads them back, each text cut to its buffer.
EMAIL_EXPORT void WINAPI GETLOGINPARAMS(SHORT serviceId, LPSTR name, SHORT nameSize, LPSTR password,
                                        SHORT passwordSize, SHORT* startup);
// 15: TRUE when the service is registered and logged on.
EMAIL_EXPORT BOOL WINAPI ISSERVICEAVAILABLE(SHORT serviceId);

// --- Messages -----------------------------------------------------------------------------------
// 6: makes the reference fresh. Always 0.
EMAIL_EXPORT SHORT WINAPI RESETENUMREF(EmlEnumRef* ref);
// 7: moves the reference to the next message of the logged-on services, service 0 first.
EMAIL_EXPORT BOOL WINAPI ENUMEMLMESSAGES(LPCSTR messageType, DWORD flags, EmlEnumRef* ref);
// 8: a new record of the message (MAPI_PEEK leaves it unread, MAPI_ENVELOPE_ONLY), or null. The
// record goes back through DISPOSEEMLMESSAGE.
EMAIL_EXPORT MapiMessage* WINAPI READEMLMESSAGE(EmlEnumRef* ref, DWORD flags);
// 9: frees a record READEMLMESSAGE handed out, and its temporary attachment files.
EMAIL_EXPORT BOOL WINAPI DISPOSEEMLMESSAGE(EmlEnumRef* ref, MapiMessage* message);
// 11: TRUE when a logged-on service has unread mail. MAPI_FORCE_DOWNLOAD logs Simple MAPI on anew.
EMAIL_EXPORT BOOL WINAPI QUERYNEWMESSAGES(DWORD flags);
// 12: deletes the message the reference names; the reference is not changed.
EMAIL_EXPORT BOOL WINAPI DELETEEMLMESSAGE(EmlEnumRef* ref);
// 19: the number of unread messages of the logged-on services. MAPI_FORCE_DOWNLOAD as for 11.
EMAIL_EXPORT SHORT WINAPI GETNUMUNREAD(DWORD flags);

// --- Sending ------------------------------------------------------------------------------------
// 35: sends the message through the service serviceId (FALSE when it is not registered or refuses
// it), or, with showDialog, opens the Compose Message dialog filled with it (TRUE when the user
// sent it). Every array and string stays the caller's.
EMAIL_EXPORT BOOL WINAPI SENDMESSAGETO(MapiRecipDesc* recips, ULONG nRecips, SHORT serviceId, LPCSTR subject,
                                       LPCSTR noteText, ULONG nFiles, MapiFileDesc* files,
                                       MapiRecipDesc* originator, LPCSTR messageType, BOOL showDialog,
                                       LPCSTR caption, HWND parent);
// 18: the user picks the recipients in an address book, then as SENDMESSAGETO.
EMAIL_EXPORT BOOL WINAPI SENDMAIL(LPCSTR subject, LPCSTR noteText, ULONG nFiles, MapiFileDesc* files,
                                  BOOL showDialog, LPCSTR caption, HWND parent);
// 13: an empty Compose Message dialog; TRUE when the user sent the message. unused is not read.
EMAIL_EXPORT BOOL WINAPI COMPOSEMESSAGE(HWND parent, DWORD unused);

// --- Names --------------------------------------------------------------------------------------
// 14: resolves the name in the logged-on service (the user picks one when two are, and picks among
// several matches): that service's id, with *recip its entry (give it back with DISPOSERECIPIENT,
// count 1); -1 when nothing is logged on or the name was not resolved, -2 when the user cancelled
// the choice of service.
EMAIL_EXPORT SHORT WINAPI CHECKNAME(LPCSTR name, HWND parent, MapiRecipDesc** recip);
// 16: the address book of *serviceId (-1: the user picks the service), with 0, 1 (To) or 2 (To and
// CC) recipient fields. On TRUE *serviceId, *count and *recips name the chosen entries, to be given
// back with DISPOSERECIPIENT.
EMAIL_EXPORT BOOL WINAPI ADDRESSBOOK(HWND parent, SHORT* serviceId, LPCSTR caption, ULONG nEditFields,
                                     ULONG* count, MapiRecipDesc** recips);
// 25: gives back entries that CHECKNAME or ADDRESSBOOK handed out, to the service that made them.
EMAIL_EXPORT BOOL WINAPI DISPOSERECIPIENT(SHORT serviceId, MapiRecipDesc* recips, ULONG count);

// --- Meetings -----------------------------------------------------------------------------------
// Meeting requests and responses through the meeting library ("SPLUS.DLL") over the Simple MAPI
// service's log-on. Buffers handed out belong to the meeting library and go back one by one
// through DISPOSESPLUSBUFFER.
// 33: begins the one meeting session at the first log-on (Simple MAPI logged on, the meeting
// library loaded); later log-ons only count.
EMAIL_EXPORT BOOL WINAPI LOGONEMLSCHEDULE();
// 34: releases one log-on; the last ends the meeting session. FALSE without a log-on to release.
EMAIL_EXPORT BOOL WINAPI LOGOFFEMLSCHEDULE();
// 28: the appointment of the meeting message, left unread. Its hNoteText is the caller's block
// holding a copy of the message's text (0 when it has none), which the caller frees.
EMAIL_EXPORT BOOL WINAPI READEMLAPPT(LPCSTR messageId, EMLAPPT** appt);
// 21: the meeting message and its appointment.
EMAIL_EXPORT BOOL WINAPI READEMLMEETING(LPCSTR messageId, MapiMessage** msg, EMLAPPT** appt);
// 30: saves the appointment into the user's meeting store; idOut receives its id.
EMAIL_EXPORT BOOL WINAPI SAVEEMLAPPT(EMLAPPT* appt, LPSTR idOut);
// 31: saves the appointment and sends it as a meeting request to the recipients. The
// appointment's id field is the caller's again when it returns.
EMAIL_EXPORT BOOL WINAPI SENDEMLAPPT(EMLAPPT* appt, LPCSTR subject, LPCSTR noteText, MapiRecipDesc* recips,
                                     DWORD nRecips);
// 32: sends the message with the appointment (a request or a response).
EMAIL_EXPORT BOOL WINAPI SENDEMLMEETING(MapiMessage* msg, EMLAPPT* appt);
// 29: answers the meeting request, response 0 accepting and 1 declining: the user writes the reply
// (the request quoted when he wants it) in the meeting reply dialog, which mails it to the
// organiser with the appointment. TRUE when it was sent.
EMAIL_EXPORT BOOL WINAPI RESPONDSPLUSAPPT(LPCSTR messageId, SHORT response, HWND parent);
// 24: gives back a buffer of the meeting library; 0 when it was freed.
EMAIL_EXPORT DWORD WINAPI DISPOSESPLUSBUFFER(LPVOID buffer);

// --- Reading ------------------------------------------------------------------------------------
// 10: the Read Message dialog for the message; position holds its index in the caller's list (low
// word) and the list's length (high word). How it ended: 1 Close, 2 cancelled, 1044 Prev, 1043
// Next, 1045 Delete (the caller acts on these three); -1 for a null ref or no dialog.
EMAIL_EXPORT SHORT WINAPI DISPLAYEMLMESSAGE(EmlEnumRef* ref, DWORD position, HWND parent);
// 23: a reply to the sender in the Compose Message dialog; TRUE when it was sent.
EMAIL_EXPORT BOOL WINAPI REPLYEMLMESSAGE(EmlEnumRef* ref, HWND parent);
// 22: the message with its attachments forwarded through the Compose Message dialog.
EMAIL_EXPORT BOOL WINAPI FORWARDEMLMESSAGE(EmlEnumRef* ref, HWND parent);
// 17: the message written to a text file the user chooses; TRUE when it was written.
EMAIL_EXPORT BOOL WINAPI SAVEEMLMESSAGE(EmlEnumRef* ref, HWND parent);
// 20: the window procedure of the Read Message dialog's bitmap buttons.
EMAIL_EXPORT LRESULT WINAPI BUTTONCONTROLSUBCLASSPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// --- Printing -----------------------------------------------------------------------------------
// 50: prints the message with the print library PRESS.DLL: 1 when the print was handed to it, the
// load's error code (32 or less) without the library, 0 for a null ref or an unreadable message,
// -1 when the temporary file could not be made.
EMAIL_EXPORT SHORT WINAPI ONPRINTMAILMSG(HWND parent, EmlEnumRef* ref);
