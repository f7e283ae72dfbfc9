// TEAMCAL's host module interface: the exports the host binds by name (and by the ordinal noted).
// The first argument is always the host's record; each export reads only its own fields.
#pragma once

#include "host/module_contract.h"

#define TEAMCAL_EXPORT extern "C" __attribute__((visibility("default")))

// 1: the interface version, 17.
TEAMCAL_EXPORT SHORT GETCOMPATIBILITYVERSION(HOSTMODULEPARAMS* params);
// 2: keeps the local directory and the host's handles, wraps the host frame, asks for the host's
// settings file, starts polling and logs in to the mail services. Always 1.
TEAMCAL_EXPORT SHORT OPENMODULE(HOSTMODULEPARAMS* params);
// 3: releases the log-in to the mail services. Always 0.
TEAMCAL_EXPORT SHORT CLOSEMODULE(HOSTMODULEPARAMS* params);
// 4: the module window, an MDI child of the host's client; 0 when none was made.
TEAMCAL_EXPORT HWND CREATEMODULEWINDOW(HOSTMODULEPARAMS* params);
// 5: the title and name into the buffers that are not null; the module's instance.
TEAMCAL_EXPORT HINSTANCE GETMODULEINFO(HOSTMODULEPARAMS* params, LPSTR title, SHORT titleSize, LPSTR name,
                                       SHORT nameSize);
// 6: the command's prompt; the characters copied, 0 for no prompt.
TEAMCAL_EXPORT SHORT GETMENUITEMSTRING(HOSTMODULEPARAMS* params, UINT id, LPSTR buffer, SHORT size);
// 7: no prompts for the pop-up menus: 0.
TEAMCAL_EXPORT SHORT GETMENUTITLESTRING(HOSTMODULEPARAMS* params, HMENU popup, HMENU menuBar, LPSTR buffer,
                                        SHORT size);
// 8: the host's notifications; unknown codes answer 0.
TEAMCAL_EXPORT DWORD MODULENOTIFICATIONPROC(HOSTMODULEPARAMS* params, UINT code, WPARAM wParam, LPARAM lParam);
// 9: a copy, for the host's instance, of the icon for the state and the new-requests state.
TEAMCAL_EXPORT HICON GETICONHANDLE(HOSTMODULEPARAMS* params, HINSTANCE hostInstance, UINT state);
// 10: the module's menu bar, loaded afresh.
TEAMCAL_EXPORT HMENU GETMENUHANDLE(HOSTMODULEPARAMS* params);
// 11: opens the command's help topic while the module window exists; 1 for a command with a
// topic, 0 otherwise.
TEAMCAL_EXPORT SHORT PROCESSMENUITEMHELP(HOSTMODULEPARAMS* params, UINT id);
