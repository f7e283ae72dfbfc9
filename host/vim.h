// VIM as the mail services call it: the records that cross the interface, the codes and statuses,
// and the 26 entry points of the mail library ("VIM.DLL", loaded by name at run time and bound by
// name). The declarations are this project's own; the numbers are those the mail services pass.
//
// The library (lib/libvim.so, "VIM.DLL" to LoadLibrary) serves post offices of the same kind as
// the Simple MAPI library's (mail/post_office.h), each in a directory of its own, set up with the
// postoffice_admin program. How the calls behave here:
// - VIMGetDefaultSessionInfo gives the user's defaults: the post office directory that the
//   environment variable CORVAN_VIM_POSTOFFICE names and the name CORVAN_VIM_USER names.
// - VIMOpenSession takes the post office's directory as the path and a mailbox or display name
//   (any case), and checks the password: VIM_E_NO_POST_OFFICE (3) when the path names no post
//   office, VIM_E_UNKNOWN_USER (11) when the name names no user, VIM_E_WRONG_PASSWORD (23) when
//   the password is not the user's. Handles are never 0 or given twice.
// - Positions and references are 8 bytes: a message's position and its reference are both its
//   sequence number (its id in the post office), so a position kept across deletions still names
//   the same message and a reference given as a position with skip 0 names that message.
//   Position 0 stands before the first message. Address-book positions and entry references are
//   the entry's number in the book, from 1; item and recipient positions likewise.
// - Enumerations take a position, a skip and a count: skip n >= 1 starts at the n-th element
//   after the position, skip 0 at the element the position names; up to count elements are
//   returned (count comes back as the number returned, each with attributeCount descriptors, one
//   row per element), the position moves to the last one returned, and more tells whether further
//   elements follow it.
// - Attribute values are written into the caller's descriptors, each of the size its code takes
//   (texts are cut to the size, with their NUL); a descriptor too small for a fixed-size value is
//   VIM_E_BAD_ARGUMENT.
// - VIMSetMessageRecipient finds the recipient by name with the post office's name rule (see
//   mail/name_resolution.h): a name that matches no user is VIM_E_UNKNOWN_NAME, one that matches
//   several is VIM_E_AMBIGUOUS_NAME, and nothing is added. Classes go out as given: To, CC, and BCC,
//   which only the BCC recipient's own copy shows.
// - VIMSendMessage takes the originator from the session, never from the message; on success the
//   message is sent and its handle closed, on failure the handle stays open for VIMCloseMessage.
// - VIMSetMessageItem reads a file attachment when it is called (VIM_E_FILE when it cannot), and
//   VIMGetMessageItem writes one into the file the buffer names (VIM_E_FILE when it cannot).
#pragma once

#include <cstddef>

#include "win/types.h"

using LPCVOID = const void*;
using VIMSTATUS = WORD;
// Session, message container, message and address-book handles: nonzero while open.
using VIMSESSION = ULONG;
using VIMCONTAINER = ULONG;
using VIMMESSAGE = ULONG;
using VIMADDRESSBOOK = ULONG;

// An enumeration position, a message, item or entry reference: 8 opaque bytes.
struct VimKey {
    BYTE bytes[8];
};
static_assert(sizeof(VimKey) == 8);

struct VimAttribute {
    ULONG code;
    ULONG size;   // bytes at value
    LPVOID value;
};

// Item data in memory (memory and size) or in the file fileName names (memory null).
struct VimBuffer {
    ULONG size;
    LPVOID memory;
    LPCSTR fileName;
};

struct VimItem {
    ULONG itemClass;
    char type[32];
    char name[256];
    ULONG size;  // bytes of data
    VimKey reference;
};

#pragma pack(push, 1)
struct VimDate {
    WORD year;
    WORD month;
    WORD day;
    WORD hour;
    WORD minute;
    WORD second;
};
static_assert(sizeof(VimDate) == 12);

// A person: the entity type, the name and the address, each text with its format code.
struct VimAddress {
    ULONG entityType;
    ULONG nameFormat;
    char name[1024];
    ULONG addressFormat;
    char address[1280];
};
static_assert(sizeof(VimAddress) == 2316);
static_assert(offsetof(VimAddress, name) == 8);
static_assert(offsetof(VimAddress, address) == 1036);

// An address-book entry's address attribute: its format code, then the text.
struct VimAddressValue {
    ULONG format;
    char text[1024];
};
static_assert(sizeof(VimAddressValue) == 1028);
#pragma pack(pop)

// Statuses.
constexpr VIMSTATUS VIM_SUCCESS = 0;
constexpr VIMSTATUS VIM_E_FAILURE = 1;
constexpr VIMSTATUS VIM_E_BAD_ARGUMENT = 2;
constexpr VIMSTATUS VIM_E_NO_POST_OFFICE = 3;  // the path: the user is asked for it
constexpr VIMSTATUS VIM_E_BAD_HANDLE = 4;
constexpr VIMSTATUS VIM_E_NOT_FOUND = 5;       // no such message, item, entry or book
constexpr VIMSTATUS VIM_E_NO_RECIPIENTS = 6;
constexpr VIMSTATUS VIM_E_AMBIGUOUS_NAME = 7;
constexpr VIMSTATUS VIM_E_UNKNOWN_NAME = 8;
constexpr VIMSTATUS VIM_E_FILE = 9;            // an attachment's file cannot be read or written
constexpr VIMSTATUS VIM_E_NOT_SUPPORTED = 10;
constexpr VIMSTATUS VIM_E_UNKNOWN_USER = 11;   // the name: the user is asked for it
constexpr VIMSTATUS VIM_E_WRONG_PASSWORD = 23; // the password: the user is asked for it

// VIMOpenSession.
constexpr WORD VIM_VERSION = 100;
constexpr WORD VIM_CHARSET = 16;

// Message attributes.
constexpr ULONG VIM_ATTR_REFERENCE = 76;   // 8 bytes
constexpr ULONG VIM_ATTR_UNREAD = 103;     // 2 bytes, nonzero when unread
constexpr ULONG VIM_ATTR_TYPE = 98;        // message filter: a type text; entry: 4 bytes
constexpr ULONG VIM_ATTR_ORIGINATOR = 34;  // VimAddress
constexpr ULONG VIM_ATTR_DATE = 19;        // VimDate, local time
constexpr ULONG VIM_ATTR_RECEIPT = 79;     // 2 bytes, nonzero when a receipt is wanted
constexpr ULONG VIM_ATTR_SUBJECT = 91;     // text
constexpr ULONG VIM_ATTR_RECIPIENT = 75;   // VimAddress
constexpr const char* VIM_MAIL = "VIM_MAIL";  // the type of ordinary messages

// Recipient classes.
constexpr ULONG VIM_TO = 97;
constexpr ULONG VIM_CC = 10;
constexpr ULONG VIM_BCC = 9;

// Items.
constexpr ULONG VIM_NOTE = 62;  // the message text: type "VIM_TEXT", name "Note"
constexpr ULONG VIM_FILE = 6;   // a file attachment, named by the file name
constexpr const char* VIM_TEXT = "VIM_TEXT";
constexpr ULONG VIM_ITEMS_OF_MESSAGE = 13;  // item enumeration: the message's own items
constexpr ULONG VIM_FORMAT_NATIVE = 55;     // items and addresses in the post office's own form

// Address books: "" is the directory (every user), "VIM_PUBLIC" the public list, "VIM_PRIVATE"
// the session user's private list.
constexpr const char* VIM_PUBLIC = "VIM_PUBLIC";
constexpr const char* VIM_PRIVATE = "VIM_PRIVATE";
constexpr ULONG VIM_ATTR_NAME = 53;     // text
constexpr ULONG VIM_ATTR_ADDRESS = 1;   // VimAddressValue
constexpr ULONG VIM_MATCH_ON_NAME = 73;  // VIMMatchAddressBook: the name is matched
constexpr ULONG VIM_MATCH_NAME_RULE = 67;  // ... by the post office's name rule
constexpr ULONG VIM_ORDER_OF_BOOK = 58;  // VIMEnumerateAddressBookEntries: the book's own order

// Entity types of a VimAddress: a directory entry and a name as typed; the library finds both
// by name.
constexpr ULONG VIM_ENTITY_ENTRY = 26;
constexpr ULONG VIM_ENTITY_NAME = 38;

// The entry points, as function types for binding by name with GetProcAddress.
using LPVIMOPENSESSION = VIMSTATUS (*)(LPCSTR path, LPCSTR name, LPCSTR password, WORD version, WORD charSet,
                                       VIMSESSION* session);
using LPVIMCLOSESESSION = VIMSTATUS (*)(VIMSESSION session);
using LPVIMGETDEFAULTSESSIONINFO = VIMSTATUS (*)(WORD pathSize, LPSTR path, WORD nameSize, LPSTR name);
using LPVIMOPENMESSAGECONTAINER = VIMSTATUS (*)(VIMSESSION session, LPCSTR name, VIMCONTAINER* container);
using LPVIMCLOSEMESSAGECONTAINER = VIMSTATUS (*)(VIMCONTAINER container);
using LPVIMENUMERATEMESSAGES = VIMSTATUS (*)(VIMCONTAINER container, VimKey* position, SHORT skip,
                                             WORD attributeCount, VimAttribute* attributes, WORD* count,
                                             ULONG filterCode, LPCVOID filterValue, ULONG flags, BOOL* more);
using LPVIMOPENMESSAGE = VIMSTATUS (*)(VIMCONTAINER container, const VimKey* reference, ULONG flags,
                                       VIMMESSAGE* message);
using LPVIMENUMERATEMESSAGEITEMS = VIMSTATUS (*)(VIMMESSAGE message, VimKey* position, SHORT skip, WORD* count,
                                                 VimItem* items, ULONG selection, ULONG filterClass, BOOL* more);
using LPVIMGETMESSAGEHEADER = VIMSTATUS (*)(VIMMESSAGE message, WORD attributeCount, VimAttribute* attributes);
using LPVIMMARKMESSAGEASREAD = VIMSTATUS (*)(VIMCONTAINER container, const VimKey* reference);
using LPVIMQUERYUNREADMAILCOUNT = VIMSTATUS (*)(VIMCONTAINER container, ULONG* count);
using LPVIMQUERYNEWMESSAGES = VIMSTATUS (*)(VIMCONTAINER container, BOOL* newMessages);
using LPVIMREMOVEMESSAGE = VIMSTATUS (*)(VIMCONTAINER container, const VimKey* reference);
using LPVIMOPENADDRESSBOOK = VIMSTATUS (*)(VIMSESSION session, LPCSTR name, VIMADDRESSBOOK* book);
using LPVIMCLOSEADDRESSBOOK = VIMSTATUS (*)(VIMADDRESSBOOK book);
using LPVIMMATCHADDRESSBOOK = VIMSTATUS (*)(VIMADDRESSBOOK book, ULONG attribute, LPCSTR value, ULONG option,
                                            ULONG flags, VimKey* position, VimKey* entry);
using LPVIMGETABENTRYATTRIBUTES = VIMSTATUS (*)(VIMADDRESSBOOK book, const VimKey* entry, ULONG flags,
                                                WORD attributeCount, VimAttribute* attributes);
using LPVIMENUMERATEADDRESSBOOKENTRIES = VIMSTATUS (*)(VIMADDRESSBOOK book, const VimKey* parent, ULONG flags,
                                                       VimKey* position, SHORT skip, WORD attributeCount,
                                                       VimAttribute* attributes, WORD* count, ULONG order,
                                                       ULONG reserved, BOOL* more);
using LPVIMCREATEMESSAGE = VIMSTATUS (*)(VIMSESSION session, LPCSTR type, VIMMESSAGE* message);
using LPVIMCLOSEMESSAGE = VIMSTATUS (*)(VIMMESSAGE message);
using LPVIMSETMESSAGEHEADER = VIMSTATUS (*)(VIMMESSAGE message, ULONG code, ULONG size, LPCVOID value);
using LPVIMSETMESSAGEITEM = VIMSTATUS (*)(VIMMESSAGE message, ULONG itemClass, LPCSTR type, ULONG format,
                                          LPCSTR name, const VimBuffer* buffer);
using LPVIMSETMESSAGERECIPIENT = VIMSTATUS (*)(VIMMESSAGE message, ULONG recipientClass, const VimAddress* recipient);
using LPVIMSENDMESSAGE = VIMSTATUS (*)(VIMMESSAGE message, LPCVOID callbackData, ULONG flags);
using LPVIMGETMESSAGEITEM = VIMSTATUS (*)(VIMMESSAGE message, const VimKey* item, LPCSTR type, ULONG format,
                                          VimBuffer* buffer);
using LPVIMENUMERATEMESSAGERECIPIENTS = VIMSTATUS (*)(VIMMESSAGE message, ULONG recipientClass, VimKey* position,
                                                      SHORT skip, WORD attributeCount, VimAttribute* attributes,
                                                      WORD* count, BOOL* more);
