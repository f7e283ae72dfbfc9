// CRVMAIL's exports: the host module interface the host binds by name (and by the ordinal noted),
// and the new-mail timer's procedure. The first argument is always the host's record; each export
// reads only its own fields.
#pragma once

#include "host/module_contract.h"

#define CRVMAIL_EXPORT extern "C" __attribute__((visibility("default")))

// 1: the interface version, 17.
CRVMAIL_EXPORT SHORT GETCOMPATIBILITYVERSION(HOSTMODULEPARAMS* params);
// 2: keeps the host's handles, wraps the host frame, logs in to the mail services, counts the
// unread mail and starts the mail timer. Always 1.
CRVMAIL_EXPORT SHORT OPENMODULE(HOSTMODULEPARAMS* params);
// 3: stops the timer, logs out and lets go of the host frame. Always 0.
CRVMAIL_EXPORT SHORT CLOSEMODULE(HOSTMODULEPARAMS* params);
// 4: the mail window, an MDI child of the host's client; 0 when none was made (or before
// OPENMODULE).
CRVMAIL_EXPORT HWND CREATEMODULEWINDOW(HOSTMODULEPARAMS* params);
// 5: "Corvan Mail" into the buffers that are not null and have room; the module's instance.
CRVMAIL_EXPORT HINSTANCE GETMODULEINFO(HOSTMODULEPARAMS* params, LPSTR title, SHORT titleSize, LPSTR name,
                                       SHORT nameSize);
// 6: the command's status-bar prompt; the characters copied, 0 for none.
CRVMAIL_EXPORT SHORT GETMENUITEMSTRING(HOSTMODULEPARAMS* params, UINT id, LPSTR buffer, SHORT size);
// 7: the prompts of the Mail and Help pop-ups; the characters copied, 0 for any other pop-up.
CRVMAIL_EXPORT SHORT GETMENUTITLESTRING(HOSTMODULEPARAMS* params, HMENU popup, HMENU menuBar, LPSTR buffer,
                                        SHORT size);
// 8: the host's notifications: 17 answers 1, 1030 keeps the module button; others answer 0.
CRVMAIL_EXPORT DWORD NOTIFYPROC(HOSTMODULEPARAMS* params, UINT code, WPARAM wParam, LPARAM lParam);
// 9: a copy, for the host's instance, of the icon for the state and the new-mail flag.
CRVMAIL_EXPORT HICON GETICONHANDLE(HOSTMODULEPARAMS* params, HINSTANCE hostInstance, UINT state);
// 10: menu 136, loaded afresh.
CRVMAIL_EXPORT HMENU GETMENUHANDLE(HOSTMODULEPARAMS* params);
// 11: opens the command's help topic while the mail window exists; 1 for a command with a topic,
// 0 otherwise.
CRVMAIL_EXPORT SHORT PROCESSMENUITEMHELP(HOSTMODULEPARAMS* params, UINT id);
// 14: the mail timer's tick, once a minute.
CRVMAIL_EXPORT void MAILTIMERPROC(HWND window, UINT message, UINT id, DWORD time);
