// The contract between the host organiser and its modules: the record passed to every export, the
// exports with their ordinals, the notification codes, and the window messages both ways. The
// host loads a module's shared library, binds the exports by name, and calls them on its own
// thread, inside its message loop.
#pragma once

#include <cstddef>

#include "host/host_records.h"
#include "win/types.h"

#pragma pack(push, 1)

// Passed (as a pointer) first to every export; each export reads only its own fields.
struct HOSTMODULEPARAMS {
    SHORT reserved;        // not read by the modules
    SHORT windowNumber;    // the host's number for the module window (CREATEMODULEWINDOW)
    HWND frame;            // the host's frame window (OPENMODULE)
    HWND mdiClient;        // the host's MDI client (OPENMODULE)
    SHORT database;        // the host database handle (OPENMODULE)
    DWORD style;           // style bits the host wants on the module window (CREATEMODULEWINDOW)
    SHORT left, top, right, bottom;  // the module window's rectangle in the MDI client
};

#pragma pack(pop)

static_assert(sizeof(HWND) == 2);
static_assert(sizeof(HOSTMODULEPARAMS) == 22);
static_assert(offsetof(HOSTMODULEPARAMS, frame) == 4 && offsetof(HOSTMODULEPARAMS, mdiClient) == 6 &&
              offsetof(HOSTMODULEPARAMS, database) == 8 && offsetof(HOSTMODULEPARAMS, style) == 10 &&
              offsetof(HOSTMODULEPARAMS, left) == 14);

// The interface version the host expects from GETCOMPATIBILITYVERSION.
constexpr SHORT MODULE_INTERFACE_VERSION = 17;

// The exports, by name; each is also exported by the ordinal noted.
extern "C" {
using GETCOMPATIBILITYVERSION_PROC = SHORT (*)(HOSTMODULEPARAMS*);                       // 1
using OPENMODULE_PROC = SHORT (*)(HOSTMODULEPARAMS*);                                    // 2
using CLOSEMODULE_PROC = SHORT (*)(HOSTMODULEPARAMS*);                                   // 3
using CREATEMODULEWINDOW_PROC = HWND (*)(HOSTMODULEPARAMS*);                             // 4
using GETMODULEINFO_PROC = HINSTANCE (*)(HOSTMODULEPARAMS*, LPSTR, SHORT, LPSTR, SHORT);  // 5
using GETMENUITEMSTRING_PROC = SHORT (*)(HOSTMODULEPARAMS*, UINT, LPSTR, SHORT);          // 6
using GETMENUTITLESTRING_PROC = SHORT (*)(HOSTMODULEPARAMS*, HMENU, HMENU, LPSTR, SHORT); // 7
using NOTIFYPROC_PROC = DWORD (*)(HOSTMODULEPARAMS*, UINT, WPARAM, LPARAM);               // 8
using GETICONHANDLE_PROC = HICON (*)(HOSTMODULEPARAMS*, HINSTANCE, UINT);                 // 9
using GETMENUHANDLE_PROC = HMENU (*)(HOSTMODULEPARAMS*);                                  // 10
using PROCESSMENUITEMHELP_PROC = SHORT (*)(HOSTMODULEPARAMS*, UINT);                      // 11
}

// The notification procedure is MODULENOTIFICATIONPROC in TEAMCAL and NOTIFYPROC in CRVMAIL;
// the host looks for either name.
inline constexpr const char* kModuleNotificationNames[] = {"MODULENOTIFICATIONPROC", "NOTIFYPROC"};

// Notification codes (the notification procedure's second argument).
constexpr UINT MN_QUERY17 = 17;                // answered 1 by both modules
constexpr UINT MN_SETMODULEBUTTON = 1030;      // wParam: the host window showing the module's icon
// MM_APPOINTMENTCHANGED (1074, lParam: APPTCHANGENOTIFY*) is in host_records.h.
constexpr UINT MM_SCHEDULECHANGED = 1081;  // 0x439
constexpr UINT MN_ACCEPTED1085 = 1085;
constexpr UINT MN_ACCEPTED1086 = 1086;
constexpr UINT UM_NETWORKUPDATE = 0x4E65;      // 20069

// Window messages from the host to a module window; MM_APPOINTMENTCHANGED (0x432) and
// MM_SCHEDULECHANGED (0x439) are also sent as window messages, with the same numbers.
constexpr UINT MM_DATECHANGED = 0x402;         // lParam: the host's new current day number
constexpr UINT MM_MENUCOMMAND = 0x407;         // wParam: a module command chosen in the host's menu
constexpr UINT MM_UPDATEMENUSTATE = 0x40E;
constexpr UINT MM_MODULEREFRESH = 0x410;       // wParam 1: re-read; 0: remember the selection
constexpr UINT MM_COLORSCHANGED = 0x437;       // lParam: the host's display settings
// The colour table starts this many bytes into the display settings of MM_COLORSCHANGED.
constexpr std::size_t kDisplaySettingsColourOffset = 24;

// Window messages from a module to the host frame.
constexpr UINT HM_MODULEWINDOWCLOSED = 0x1CCD;  // wParam: the window number; lParam: -1
constexpr UINT HM_GETCURRENTDATE = 0x1CCE;      // result: the host's current day number
constexpr UINT HM_GETINIFILE = 0x1CD6;          // wParam: the buffer size (80); lParam: the buffer
constexpr UINT HM_SETSTATUSTEXT = 0x1CD8;       // lParam: the text; " " or null clears it
constexpr UINT HM_MODULEICONCHANGED = 0x3599;   // the host asks GETICONHANDLE again
constexpr int kHostSettingsPathSize = 80;

// WM_COMMAND 613 + k opens the window of the module of [SDKModules] "Module#k" (k from 1 to 10).
constexpr UINT kOpenModuleCommandBase = 613;
constexpr int kMostModules = 10;
