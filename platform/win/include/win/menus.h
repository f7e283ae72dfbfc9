// Menus: menu bars and pop-up menus as 16-bit HMENU objects, their items and states, loading from
// a module's menu tables, the window's menu bar, and TrackPopupMenu.
//
// An item keeps its text verbatim (the "&" of its mnemonic and the "\t" part naming its
// accelerator), its command id, its flags and, for a pop-up, the pop-up's handle. Positions count
// separators. MF_BYCOMMAND finds the first command item with the id, searching pop-ups depth-first
// in order; pop-up items themselves are never found by command (their handles are small numbers
// that would clash with command ids), only by position.
//
// The menu loop (a command chosen from a bar by the scripted user, or a tracked pop-up) sends the
// owner what the system sends while a person works a menu:
//   WM_INITMENU(bar) when a bar menu opens;
//   WM_MENUSELECT(popup, MAKELPARAM(flags | MF_POPUP | MF_HILITE | MF_MOUSESELECT, parent menu)) and
//   WM_INITMENUPOPUP(popup, MAKELPARAM(position in parent, FALSE)) for each pop-up opened on the way
//   (TrackPopupMenu sends WM_INITMENUPOPUP(menu, 0) for the pop-up it shows);
//   WM_MENUSELECT(id, MAKELPARAM(flags | MF_HILITE | MF_MOUSESELECT, menu)) for the item reached;
//   WM_ENTERIDLE(MSGF_MENU, owner) whenever the loop has nothing queued;
//   WM_MENUSELECT(0, MAKELPARAM(0xFFFF, 0)) when the menu closes;
// and posts WM_COMMAND(id, 0) after it closed on an enabled command. An item is judged when it is
// chosen, after the WM_INITMENUPOPUP handlers ran: a greyed or disabled one closes the menu with no
// command. Queued messages go through the MSGF_MENU filter hook first; keys then work the menu
// (Enter chooses the highlighted item, Esc closes it), a mouse button closes it, and everything
// else is dispatched.
//
// The recording gets one "menu" event for each chosen command, greyed choice, help press (F1 over
// an item) and closing with Esc: caption "chosen", "greyed", "help" or "cancelled", text the item's
// text, flags its state, value its command id.
#pragma once

#include "win/types.h"

// Actions of the old ChangeMenu call, named by code that builds menus.
constexpr UINT MF_INSERT = 0x0000;
constexpr UINT MF_CHANGE = 0x0080;
constexpr UINT MF_APPEND = 0x0100;
constexpr UINT MF_DELETE = 0x0200;
constexpr UINT MF_REMOVE = 0x1000;

// How an item is named.
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;

// Item kinds and states.
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_USECHECKBITMAPS = 0x0200;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_BITMAP = 0x0004;
constexpr UINT MF_OWNERDRAW = 0x0100;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_MENUBARBREAK = 0x0020;
constexpr UINT MF_MENUBREAK = 0x0040;
constexpr UINT MF_UNHILITE = 0x0000;
constexpr UINT MF_HILITE = 0x0080;
constexpr UINT MF_SYSMENU = 0x2000;
constexpr UINT MF_HELP = 0x4000;
constexpr UINT MF_MOUSESELECT = 0x8000;

// TrackPopupMenu flags.
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;

// Making and destroying. DestroyMenu destroys the pop-ups inside the menu too.
HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);

// Adding, changing and taking away items. With MF_POPUP the id argument is the pop-up's handle:
// pass the HMENU itself. InsertMenu inserts before the item named (MF_BYPOSITION with a position
// past the end, or -1, appends). ModifyMenu and DeleteMenu destroy a pop-up that the item held
// (unless ModifyMenu puts the same pop-up back); RemoveMenu leaves it alive for the caller.
// MF_BITMAP and MF_OWNERDRAW items keep the newItem argument as their data instead of a text.
BOOL AppendMenu(HMENU menu, UINT flags, UINT id, LPCSTR newItem);
BOOL AppendMenu(HMENU menu, UINT flags, HMENU popup, LPCSTR newItem);
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT id, LPCSTR newItem);
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, HMENU popup, LPCSTR newItem);
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT id, LPCSTR newItem);
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, HMENU popup, LPCSTR newItem);
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);

// Queries. GetMenuItemCount is -1 for a bad handle. GetMenuItemID is -1 for a pop-up item or a
// position past the end. GetMenuState is -1 when there is no such item; for a pop-up item it gives
// the pop-up's item count in the high byte and the flags (with MF_POPUP) in the low byte.
// GetMenuString copies the text as kept and returns its length (the whole length when the buffer
// is null or its size 0).
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position);
UINT GetMenuState(HMENU menu, UINT id, UINT flags);
int GetMenuString(HMENU menu, UINT id, LPSTR buffer, int size, UINT flags);

// States. EnableMenuItem (MF_ENABLED, MF_GRAYED, MF_DISABLED) and CheckMenuItem (MF_CHECKED,
// MF_UNCHECKED) return the item's previous state bits, or -1 when there is no such item.
BOOL EnableMenuItem(HMENU menu, UINT id, UINT enable);
BOOL CheckMenuItem(HMENU menu, UINT id, UINT check);
BOOL HiliteMenuItem(HWND hwnd, HMENU menu, UINT id, UINT hilite);

// A menu from the instance's menu tables, by MAKEINTRESOURCE id or name; NULL when there is none.
HMENU LoadMenu(HINSTANCE instance, LPCSTR name);

// The menu bar of a top-level window (children have none). SetMenu does not destroy the old bar;
// the client area gains or loses the bar's height, and the window gets WM_SIZE when it changed.
HMENU GetMenu(HWND hwnd);
BOOL SetMenu(HWND hwnd, HMENU menu);
// The bar is drawn with the window's frame, from the menu as it stands: nothing to do here.
void DrawMenuBar(HWND hwnd);
// The window's own copy of the system menu (Restore, Minimize, Maximize, Close), made on first
// use; revert throws the copy away and returns NULL.
HMENU GetSystemMenu(HWND hwnd, BOOL revert);

// Shows a pop-up menu for the owner as a modal loop of the scripted user (which picks an item or
// closes it). The position, alignment and rectangle only place the menu on the screen. Returns
// FALSE for a bad menu or owner, else TRUE whether or not a command was chosen.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, LPCRECT rect);
