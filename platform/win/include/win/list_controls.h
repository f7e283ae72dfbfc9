// List boxes and combo boxes: styles, messages, notifications and return codes.
//
// Message numbers are the documented 32-bit ones (LB_ADDSTRING 0x0180, CB_ADDSTRING 0x0143), not the
// WM_USER-based 16-bit ones, because the deliverables' private messages live at 0x400-0x7FFF.
// Parameters keep the 16-bit packing the deliverables unpack:
// - item indexes in wParam (and in lParam for LB_SETSEL) are 16-bit: -1 may come as 0xFFFF or as a
//   full -1; a list holds at most 32767 items (more fails with LB_ERRSPACE);
// - WM_VKEYTOITEM goes to the owner with wParam = virtual key and lParam = MAKELONG(list, caret);
//   the owner answers -2 (handled), -1 (do the default) or an item index (move the caret there);
// - LB_SELITEMRANGE takes MAKELONG(first, last); LB_SETITEMHEIGHT takes MAKELPARAM(height, 0);
//   LB_ITEMFROMPOINT takes MAKELPARAM(x, y) and answers MAKELONG(index, 1 when outside any item).
// Item data is pointer-sized. Owner-drawn lists without LBS_HASSTRINGS keep the lParam of
// LB_ADDSTRING/LB_INSERTSTRING as the item's data; LB_GETTEXT copies that data into the buffer
// (sizeof(ULONG_PTR) bytes, the length LB_GETTEXTLEN gives) and LB_FINDSTRING/LB_FINDSTRINGEXACT
// match it exactly. Searches start after the given item (-1: from the top) and wrap around once;
// texts compare without regard to case, LB_FINDSTRING by prefix.
//
// Selection: LB_SETCURSEL and LB_SELECTSTRING are for single-selection lists (LB_ERR otherwise;
// LB_SETCURSEL(-1) clears the selection and answers LB_ERR); LB_SETSEL, LB_SELITEMRANGE,
// LB_GETSELCOUNT and LB_GETSELITEMS for multiple and extended ones, where LB_GETCURSEL gives the
// caret. LB_SETSEL leaves the caret and anchor where they are, LB_SETCURSEL the anchor: a list has
// no anchor (LB_GETANCHORINDEX answers LB_ERR) until the person's first click or key selects, so a
// shift+click range starts where the person started it. LB_SELITEMRANGE over a range without items
// selects nothing and answers LB_OKAY; LB_SETITEMDATA answers TRUE; LB_GETITEMRECT gives any item's
// rectangle and answers TRUE when some of it is shown in the client area, else 0.
//
// Sorting: a sorted list with strings orders by a byte compare in which A-Z equal a-z (other bytes
// compare unsigned); a new item goes after the existing items that compare equal to it. A sorted
// owner-drawn list without strings asks its owner with WM_COMPAREITEM: item 1 is an existing item
// (itemID1 its index, itemData1 its data), item 2 the new one (itemID2 = -1, itemData2 its data);
// the answer is negative when item 1 sorts first, 0 when equal, positive when item 2 sorts first.
//
// Owner messages: WM_MEASUREITEM goes once at creation to owner-drawn fixed lists (itemID 0; the
// item height starts at the font height and stays so when nobody changes it), and for each new
// item to variable ones; WM_DELETEITEM goes for every item an owner-drawn list removes (delete,
// reset, destruction). For a combo box they carry ODT_COMBOBOX, the combo's id and handle; a
// combo's owner-drawn selection field is measured first, with itemID -1.
//
// Layout: items stack from the top index down in one column (LBS_MULTICOLUMN is accepted and laid
// out as one column). Unless LBS_NOINTEGRALHEIGHT or LBS_OWNERDRAWVARIABLE, a list trims its height
// (at creation and on every resize) so the client area holds whole rows, never less than one. The
// top index stays between 0 and the last index from which the remaining items fill the client
// area; LB_SETTOPINDEX of an index the list does not have fails with LB_ERR. Keyboard moves and
// clicks keep the caret fully shown; a page (Page Up/Down) is the rows shown less one. A WS_VSCROLL
// list keeps its SB_VERT range at 0..(that last top) and its position at the top index, and takes
// WM_VSCROLL (line, page, thumb, top, bottom) from its bar.
//
// Notifications, as WM_COMMAND to the parent: LBN_SELCHANGE (LBS_NOTIFY) once when a user's click
// or drag ends (the button released) with a different selection, and on each keyboard change;
// LBN_DBLCLK (LBS_NOTIFY) on a double click on an item, after LBN_SELCHANGE when the double click
// changed the selection; LBN_SETFOCUS/LBN_KILLFOCUS always. Program messages notify nothing. A
// click takes the focus; a press in the client area below the last item acts on the last item;
// losing the focus while the button is held ends the press as a release does (the mouse let go,
// LBN_SELCHANGE when the selection changed).
//
// Combo boxes: CBS_DROPDOWNLIST shows the selected item's text as its window text; CBS_DROPDOWN and
// CBS_SIMPLE have an "edit" child with id 1001 that holds the text. A drop-down's list is a hidden
// pop-up window owned by the combo's top-level window, shown below the combo while dropped, with the
// mouse captured. The selection field is its item height plus 6 pixels high (the item is the font
// height plus 2 unless the owner measures it, itemID -1), and the combo's window is that high; the
// height given at creation, less the field, is the dropped list's height.
// Notifications, as WM_COMMAND to the parent, in this order:
// - opening (click, F4, Alt+Down, CB_SHOWDROPDOWN): CBN_DROPDOWN;
// - a pick (button released on an item, Enter, F4 or Alt+Up while dropped): CBN_SELENDOK,
//   CBN_CLOSEUP, then CBN_SELCHANGE when the pick differs from the selection before; the list is
//   already hidden and the field shows the pick when the first of them arrives;
// - a cancel (a press off the list, Esc, losing the focus, CB_SHOWDROPDOWN FALSE): CBN_SELENDCANCEL,
//   CBN_CLOSEUP, the selection unchanged;
// - arrow keys, Home, End, Page Up/Down and letters change the selection at once with CBN_SELCHANGE,
//   dropped or not (in an edit only Up, Down, Page Up and Page Down do; the rest are the edit's, and
//   the edit still shows the old item's text when CBN_SELCHANGE arrives);
// - typing in the edit: CBN_EDITUPDATE then CBN_EDITCHANGE for each change;
// - CBN_SETFOCUS/CBN_KILLFOCUS (an edit combo hands its focus to the edit and tells of the edit's;
//   losing it, the edit's selection is removed). Characters sent to an edit combo go to its edit.
// Program messages notify nothing: CB_SETCURSEL, CB_SELECTSTRING (when it finds an item) and
// CB_RESETCONTENT set the field's text, and so does CB_DELETESTRING in a drop-down list; WM_SETTEXT
// of a drop-down list selects the item with that text (CB_ERR when none has it). A press on the
// field of a drop-down list, or on the button at the right end of a drop-down's, opens the list.
// A simple combo's list is a visible child (id 1000) under the field: picking in it gives
// CBN_SELCHANGE, a double click CBN_DBLCLK.
#pragma once

#include "win/types.h"
#include "win/window.h"

// List box styles.
constexpr DWORD LBS_NOTIFY = 0x0001;
constexpr DWORD LBS_SORT = 0x0002;
constexpr DWORD LBS_NOREDRAW = 0x0004;
constexpr DWORD LBS_MULTIPLESEL = 0x0008;
constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010;
constexpr DWORD LBS_OWNERDRAWVARIABLE = 0x0020;
constexpr DWORD LBS_HASSTRINGS = 0x0040;
constexpr DWORD LBS_USETABSTOPS = 0x0080;
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
constexpr DWORD LBS_MULTICOLUMN = 0x0200;
constexpr DWORD LBS_WANTKEYBOARDINPUT = 0x0400;
constexpr DWORD LBS_EXTENDEDSEL = 0x0800;
constexpr DWORD LBS_DISABLENOSCROLL = 0x1000;
constexpr DWORD LBS_STANDARD = LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER;

// List box messages.
constexpr UINT LB_ADDSTRING = 0x0180;
constexpr UINT LB_INSERTSTRING = 0x0181;
constexpr UINT LB_DELETESTRING = 0x0182;
constexpr UINT LB_RESETCONTENT = 0x0184;
constexpr UINT LB_SETSEL = 0x0185;
constexpr UINT LB_SETCURSEL = 0x0186;
constexpr UINT LB_GETSEL = 0x0187;
constexpr UINT LB_GETCURSEL = 0x0188;
constexpr UINT LB_GETTEXT = 0x0189;
constexpr UINT LB_GETTEXTLEN = 0x018A;
constexpr UINT LB_GETCOUNT = 0x018B;
constexpr UINT LB_SELECTSTRING = 0x018C;
constexpr UINT LB_GETTOPINDEX = 0x018E;
constexpr UINT LB_FINDSTRING = 0x018F;
constexpr UINT LB_GETSELCOUNT = 0x0190;
constexpr UINT LB_GETSELITEMS = 0x0191;
constexpr UINT LB_SETTABSTOPS = 0x0192;
constexpr UINT LB_SETTOPINDEX = 0x0197;
constexpr UINT LB_GETITEMRECT = 0x0198;
constexpr UINT LB_GETITEMDATA = 0x0199;
constexpr UINT LB_SETITEMDATA = 0x019A;
constexpr UINT LB_SELITEMRANGE = 0x019B;
constexpr UINT LB_SETANCHORINDEX = 0x019C;
constexpr UINT LB_GETANCHORINDEX = 0x019D;
constexpr UINT LB_SETCARETINDEX = 0x019E;
constexpr UINT LB_GETCARETINDEX = 0x019F;
constexpr UINT LB_SETITEMHEIGHT = 0x01A0;
constexpr UINT LB_GETITEMHEIGHT = 0x01A1;
constexpr UINT LB_FINDSTRINGEXACT = 0x01A2;
constexpr UINT LB_ITEMFROMPOINT = 0x01A9;

constexpr LRESULT LB_OKAY = 0;
constexpr LRESULT LB_ERR = -1;
constexpr LRESULT LB_ERRSPACE = -2;

// List box notifications (WM_COMMAND codes).
constexpr WORD LBN_SELCHANGE = 1;
constexpr WORD LBN_DBLCLK = 2;
constexpr WORD LBN_SELCANCEL = 3;
constexpr WORD LBN_SETFOCUS = 4;
constexpr WORD LBN_KILLFOCUS = 5;

// Combo box styles.
constexpr DWORD CBS_SIMPLE = 0x0001;
constexpr DWORD CBS_DROPDOWN = 0x0002;
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr DWORD CBS_OWNERDRAWFIXED = 0x0010;
constexpr DWORD CBS_OWNERDRAWVARIABLE = 0x0020;
constexpr DWORD CBS_AUTOHSCROLL = 0x0040;
constexpr DWORD CBS_SORT = 0x0100;
constexpr DWORD CBS_HASSTRINGS = 0x0200;

// Combo box messages.
constexpr UINT CB_GETEDITSEL = 0x0140;  // answers MAKELONG(start, end); lParam may point to a DWORD for the end
constexpr UINT CB_LIMITTEXT = 0x0141;
constexpr UINT CB_SETEDITSEL = 0x0142;  // lParam MAKELPARAM(start, end); -1 as in EM_SETSEL
constexpr UINT CB_ADDSTRING = 0x0143;
constexpr UINT CB_DELETESTRING = 0x0144;
constexpr UINT CB_GETCOUNT = 0x0146;
constexpr UINT CB_GETCURSEL = 0x0147;
constexpr UINT CB_GETLBTEXT = 0x0148;
constexpr UINT CB_GETLBTEXTLEN = 0x0149;
constexpr UINT CB_INSERTSTRING = 0x014A;
constexpr UINT CB_RESETCONTENT = 0x014B;
constexpr UINT CB_FINDSTRING = 0x014C;
constexpr UINT CB_SELECTSTRING = 0x014D;
constexpr UINT CB_SETCURSEL = 0x014E;
constexpr UINT CB_SHOWDROPDOWN = 0x014F;
constexpr UINT CB_GETITEMDATA = 0x0150;
constexpr UINT CB_SETITEMDATA = 0x0151;
constexpr UINT CB_SETITEMHEIGHT = 0x0153;
constexpr UINT CB_GETITEMHEIGHT = 0x0154;
constexpr UINT CB_GETDROPPEDSTATE = 0x0157;
constexpr UINT CB_FINDSTRINGEXACT = 0x0158;

constexpr LRESULT CB_OKAY = 0;
constexpr LRESULT CB_ERR = -1;
constexpr LRESULT CB_ERRSPACE = -2;

// Combo box notifications (WM_COMMAND codes).
constexpr WORD CBN_SELCHANGE = 1;
constexpr WORD CBN_DBLCLK = 2;
constexpr WORD CBN_SETFOCUS = 3;
constexpr WORD CBN_KILLFOCUS = 4;
constexpr WORD CBN_EDITCHANGE = 5;
constexpr WORD CBN_EDITUPDATE = 6;
constexpr WORD CBN_DROPDOWN = 7;
constexpr WORD CBN_CLOSEUP = 8;
constexpr WORD CBN_SELENDOK = 9;
constexpr WORD CBN_SELENDCANCEL = 10;

// The id of a drop-down or simple combo box's edit child.
constexpr WORD kComboEditId = 1001;
