// Accelerator tables: keys that stand for menu commands.
//
// An entry with FVIRTKEY names a virtual key and matches WM_KEYDOWN or WM_SYSKEYDOWN of that key
// when Shift, Ctrl and Alt are held exactly as the entry says (FSHIFT, FCONTROL, FALT), as
// GetKeyState reports them for the message: Ctrl+W does not match W alone, and an entry without
// FSHIFT does not match the shifted key. An entry without FVIRTKEY names a character and matches
// WM_CHAR of that character ("<" and ">" as typed, with whatever keys made them), or WM_SYSCHAR
// when it has FALT; FSHIFT and FCONTROL mean nothing to it. The first matching entry wins.
//
// On a match TranslateAccelerator acts for the window given. When the command is an item of that
// window's menu bar, the window first gets WM_INITMENU(bar) and WM_INITMENUPOPUP(popup,
// MAKELPARAM(position, FALSE)) for each pop-up from the bar down to the item, as if a person
// opened the menu; if the item is then greyed or disabled, no command is sent. Otherwise the
// window gets WM_COMMAND(command, MAKELPARAM(0, 1)) sent. Either way the key was an accelerator:
// the result is TRUE and the caller must not translate or dispatch the message.
#pragma once

#include "win/types.h"

constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FNOINVERT = 0x02;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

// The table from the instance's accelerator tables, by MAKEINTRESOURCE id or name, or NULL. A
// table loaded again gives the same handle, as a loaded resource is shared.
HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name);
int TranslateAccelerator(HWND hwnd, HACCEL table, LPMSG msg);
