// Simple MAPI as the mail services call it: the records that cross the interface, the result
// codes and flags, and the ten entry points of the mail library ("MAPI.DLL", loaded by name at
// run time and bound by name). Records keep the published field order; on this platform the
// pointers and handles are native, so the byte sizes are not the 16-bit ones.
//
// The library (lib/libmapi.so, "MAPI.DLL" to LoadLibrary) serves the post office in the directory
// that the environment variable CORVAN_MAPI_POSTOFFICE names; its users are set up with the
// postoffice_admin program. How the calls behave here:
// - MAPILogon takes a mailbox or display name (any case) and checks the password. With
//   MAPI_LOGON_UI and a name or password missing it shows its log-on dialog
//   (mail/mapi_dialogs.h). Every log-on opens a new session; handles are never 0 or reused.
// - Message ids are 12 decimal digits, increasing in arrival order, so a deleted seed still finds
//   its successor. MAPIFindNext reads the seed before writing the result (they may be one
//   buffer); a null or empty type finds ordinary messages (no class, "", "IPM" or "IPM.*", which
//   includes the meeting classes), any other type that class exactly. Copies that cannot be read
//   are passed over by the walk; reading one fails with MAPI_E_FAILURE.
// - MAPIReadMail marks the message read unless MAPI_PEEK is given; the record carries the flags
//   as they are after the read. MAPI_ENVELOPE_ONLY gives subject, date, flags, originator and the
//   file count; MAPI_SUPPRESS_ATTACH everything but the files. Attachments are copied to new
//   files (mode 0600) in "mapi-<mailbox>" inside the layer's private temporary directory (the one
//   GetTempFileName uses); the reader deletes them.
// - Every record, recipient entry or array handed out is one buffer for one MAPIFreeBuffer, which
//   also takes null and refuses any other address (MAPI_E_FAILURE).
// - MAPISendMail takes the originator from the session and never from the record; recipients are
//   found by address, or by name when the address is null or empty (the name must then match one
//   user, see mail/name_resolution.h). The class, the receipt flag and other high flag bits
//   (0x10000) are kept. MAPI_DIALOG is not offered: no compose dialog.
// - MAPISaveMail replaces the subject, note, class, recipients and files of the message the id
//   names and keeps its originator, date, flags and id; saving a new message (empty id) is not
//   offered.
#pragma once

#include "win/types.h"

using FLAGS = ULONG;
// A session handle: nonzero while the session is open. The library hands out values below 2^31,
// so a caller may keep one in a 32-bit field.
using LHANDLE = ULONG_PTR;
using LPLHANDLE = LHANDLE*;
using LPULONG = ULONG*;

// Recipient classes.
constexpr ULONG MAPI_ORIG = 0;
constexpr ULONG MAPI_TO = 1;
constexpr ULONG MAPI_CC = 2;
constexpr ULONG MAPI_BCC = 3;

struct MapiRecipDesc {
    ULONG ulReserved;
    ULONG ulRecipClass;
    LPSTR lpszName;
    LPSTR lpszAddress;
    ULONG ulEIDSize;
    LPVOID lpEntryID;
};
using lpMapiRecipDesc = MapiRecipDesc*;

struct MapiFileDesc {
    ULONG ulReserved;
    ULONG flFlags;
    ULONG nPosition;
    LPSTR lpszPathName;
    LPSTR lpszFileName;
    LPVOID lpFileType;
};
using lpMapiFileDesc = MapiFileDesc*;

struct MapiMessage {
    ULONG ulReserved;
    LPSTR lpszSubject;
    LPSTR lpszNoteText;
    LPSTR lpszMessageType;
    LPSTR lpszDateReceived;
    LPSTR lpszConversationID;
    FLAGS flFlags;
    lpMapiRecipDesc lpOriginator;
    ULONG nRecipCount;
    lpMapiRecipDesc lpRecips;
    ULONG nFileCount;
    lpMapiFileDesc lpFiles;
};
using lpMapiMessage = MapiMessage*;

// Message flags.
constexpr FLAGS MAPI_UNREAD = 0x00000001;
constexpr FLAGS MAPI_RECEIPT_REQUESTED = 0x00000002;
constexpr FLAGS MAPI_SENT = 0x00000004;

// File entry flags.
constexpr FLAGS MAPI_OLE = 0x00000001;
constexpr FLAGS MAPI_OLE_STATIC = 0x00000002;

// Call flags.
constexpr FLAGS MAPI_LOGON_UI = 0x00000001;
constexpr FLAGS MAPI_NEW_SESSION = 0x00000002;
constexpr FLAGS MAPI_DIALOG = 0x00000008;
constexpr FLAGS MAPI_UNREAD_ONLY = 0x00000020;
constexpr FLAGS MAPI_ENVELOPE_ONLY = 0x00000040;
constexpr FLAGS MAPI_PEEK = 0x00000080;
constexpr FLAGS MAPI_GUARANTEE_FIFO = 0x00000100;
constexpr FLAGS MAPI_BODY_AS_FILE = 0x00000200;
constexpr FLAGS MAPI_AB_NOMODIFY = 0x00000400;
constexpr FLAGS MAPI_SUPPRESS_ATTACH = 0x00000800;
constexpr FLAGS MAPI_FORCE_DOWNLOAD = 0x00001000;

// Results.
constexpr ULONG SUCCESS_SUCCESS = 0;
constexpr ULONG MAPI_E_USER_ABORT = 1;
constexpr ULONG MAPI_E_FAILURE = 2;
constexpr ULONG MAPI_E_LOGIN_FAILURE = 3;
constexpr ULONG MAPI_E_DISK_FULL = 4;
constexpr ULONG MAPI_E_INSUFFICIENT_MEMORY = 5;
constexpr ULONG MAPI_E_ACCESS_DENIED = 6;
constexpr ULONG MAPI_E_TOO_MANY_SESSIONS = 8;
constexpr ULONG MAPI_E_TOO_MANY_FILES = 9;
constexpr ULONG MAPI_E_TOO_MANY_RECIPIENTS = 10;
constexpr ULONG MAPI_E_ATTACHMENT_NOT_FOUND = 11;
constexpr ULONG MAPI_E_ATTACHMENT_OPEN_FAILURE = 12;
constexpr ULONG MAPI_E_ATTACHMENT_WRITE_FAILURE = 13;
constexpr ULONG MAPI_E_UNKNOWN_RECIPIENT = 14;
constexpr ULONG MAPI_E_BAD_RECIPTYPE = 15;
constexpr ULONG MAPI_E_NO_MESSAGES = 16;
constexpr ULONG MAPI_E_INVALID_MESSAGE = 17;
constexpr ULONG MAPI_E_TEXT_TOO_LARGE = 18;
constexpr ULONG MAPI_E_INVALID_SESSION = 19;
constexpr ULONG MAPI_E_TYPE_NOT_SUPPORTED = 20;
constexpr ULONG MAPI_E_AMBIGUOUS_RECIPIENT = 21;
constexpr ULONG MAPI_E_MESSAGE_IN_USE = 22;
constexpr ULONG MAPI_E_NETWORK_FAILURE = 23;
constexpr ULONG MAPI_E_INVALID_EDITFIELDS = 24;
constexpr ULONG MAPI_E_INVALID_RECIPS = 25;
constexpr ULONG MAPI_E_NOT_SUPPORTED = 26;

// Message ids are NUL-terminated texts shorter than this.
constexpr int kMapiMessageIdSize = 128;

// The entry points, as function types for binding by name with GetProcAddress.
using LPMAPILOGON = ULONG (*)(ULONG_PTR ulUIParam, LPSTR lpszProfileName, LPSTR lpszPassword, FLAGS flFlags,
                              ULONG ulReserved, LPLHANDLE lplhSession);
using LPMAPILOGOFF = ULONG (*)(LHANDLE lhSession, ULONG_PTR ulUIParam, FLAGS flFlags, ULONG ulReserved);
using LPMAPIFINDNEXT = ULONG (*)(LHANDLE lhSession, ULONG_PTR ulUIParam, LPSTR lpszMessageType,
                                 LPSTR lpszSeedMessageID, FLAGS flFlags, ULONG ulReserved, LPSTR lpszMessageID);
using LPMAPIREADMAIL = ULONG (*)(LHANDLE lhSession, ULONG_PTR ulUIParam, LPSTR lpszMessageID, FLAGS flFlags,
                                 ULONG ulReserved, lpMapiMessage* lppMessage);
using LPMAPIFREEBUFFER = ULONG (*)(LPVOID pv);
using LPMAPIDELETEMAIL = ULONG (*)(LHANDLE lhSession, ULONG_PTR ulUIParam, LPSTR lpszMessageID, FLAGS flFlags,
                                   ULONG ulReserved);
using LPMAPIRESOLVENAME = ULONG (*)(LHANDLE lhSession, ULONG_PTR ulUIParam, LPSTR lpszName, FLAGS flFlags,
                                    ULONG ulReserved, lpMapiRecipDesc* lppRecip);
using LPMAPIADDRESS = ULONG (*)(LHANDLE lhSession, ULONG_PTR ulUIParam, LPSTR lpszCaption, ULONG nEditFields,
                                LPSTR lpszLabels, ULONG nRecips, lpMapiRecipDesc lpRecips, FLAGS flFlags,
                                ULONG ulReserved, LPULONG lpnNewRecips, lpMapiRecipDesc* lppNewRecips);
using LPMAPISENDMAIL = ULONG (*)(LHANDLE lhSession, ULONG_PTR ulUIParam, lpMapiMessage lpMessage, FLAGS flFlags,
                                 ULONG ulReserved);
using LPMAPISAVEMAIL = ULONG (*)(LHANDLE lhSession, ULONG_PTR ulUIParam, lpMapiMessage lpMessage, FLAGS flFlags,
                                 ULONG ulReserved, LPSTR lpszMessageID);

extern "C" {
ULONG MAPILogon(ULONG_PTR ulUIParam, LPSTR lpszProfileName, LPSTR lpszPassword, FLAGS flFlags, ULONG ulReserved,
                LPLHANDLE lplhSession);
ULONG MAPILogoff(LHANDLE lhSession, ULONG_PTR ulUIParam, FLAGS flFlags, ULONG ulReserved);
ULONG MAPIFindNext(LHANDLE lhSession, ULONG_PTR ulUIParam, LPSTR lpszMessageType, LPSTR lpszSeedMessageID,
                   FLAGS flFlags, ULONG ulReserved, LPSTR lpszMessageID);
ULONG MAPIReadMail(LHANDLE lhSession, ULONG_PTR ulUIParam, LPSTR lpszMessageID, FLAGS flFlags, ULONG ulReserved,
                   lpMapiMessage* lppMessage);
ULONG MAPIFreeBuffer(LPVOID pv);
ULONG MAPIDeleteMail(LHANDLE lhSession, ULONG_PTR ulUIParam, LPSTR lpszMessageID, FLAGS flFlags,
                     ULONG ulReserved);
ULONG MAPIResolveName(LHANDLE lhSession, ULONG_PTR ulUIParam, LPSTR lpszName, FLAGS flFlags, ULONG ulReserved,
                      lpMapiRecipDesc* lppRecip);
ULONG MAPIAddress(LHANDLE lhSession, ULONG_PTR ulUIParam, LPSTR lpszCaption, ULONG nEditFields, LPSTR lpszLabels,
                  ULONG nRecips, lpMapiRecipDesc lpRecips, FLAGS flFlags, ULONG ulReserved, LPULONG lpnNewRecips,
                  lpMapiRecipDesc* lppNewRecips);
ULONG MAPISendMail(LHANDLE lhSession, ULONG_PTR ulUIParam, lpMapiMessage lpMessage, FLAGS flFlags,
                   ULONG ulReserved);
ULONG MAPISaveMail(LHANDLE lhSession, ULONG_PTR ulUIParam, lpMapiMessage lpMessage, FLAGS flFlags,
                   ULONG ulReserved, LPSTR lpszMessageID);
}
