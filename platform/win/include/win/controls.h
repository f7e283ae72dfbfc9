// The layer's own control classes "static", "edit", "button" and "scrollbar": their styles,
// messages and the notifications they send to their parents.
//
// Notifications arrive as WM_COMMAND with the control's id in wParam and
// MAKELPARAM(control handle, code) in lParam; a scroll bar control sends WM_HSCROLL/WM_VSCROLL with
// the code in wParam and MAKELPARAM(position, scroll bar handle) in lParam. Message numbers are the
// documented 32-bit ones (0x00B0 and up), clear of the private range 0x0400-0x7FFF.
#pragma once

#include "win/types.h"

// Static controls.
constexpr DWORD SS_LEFT = 0x00;
constexpr DWORD SS_CENTER = 0x01;
constexpr DWORD SS_RIGHT = 0x02;
constexpr DWORD SS_ICON = 0x03;
constexpr DWORD SS_BLACKRECT = 0x04;
constexpr DWORD SS_GRAYRECT = 0x05;
constexpr DWORD SS_WHITERECT = 0x06;
constexpr DWORD SS_BLACKFRAME = 0x07;
constexpr DWORD SS_GRAYFRAME = 0x08;
constexpr DWORD SS_WHITEFRAME = 0x09;
constexpr DWORD SS_SIMPLE = 0x0B;
constexpr DWORD SS_LEFTNOWORDWRAP = 0x0C;
constexpr DWORD SS_TYPEMASK = 0x1F;
constexpr DWORD SS_NOPREFIX = 0x80;

constexpr UINT STM_SETICON = 0x0170;
constexpr UINT STM_GETICON = 0x0171;

// Edit controls. A multi-line control takes Enter as CR LF unless the dialog manager takes the key:
// asked WM_GETDLGCODE with the MSG of the key in lParam, it leaves DLGC_WANTALLKEYS out for Tab, Esc
// and, without ES_WANTRETURN, Enter, so that those move the focus, cancel or press the default button.
// WM_SETTEXT of a multi-line control sends neither EN_UPDATE nor EN_CHANGE (a single-line one sends
// both). Ctrl+X, Ctrl+C, Ctrl+V and Ctrl+Z typed into a control act as WM_CUT, WM_COPY, WM_PASTE and
// WM_UNDO (EM_UNDO) sent to it; a password is never copied, a read-only control only copies.
constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_CENTER = 0x0001;
constexpr DWORD ES_RIGHT = 0x0002;
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_UPPERCASE = 0x0008;
constexpr DWORD ES_LOWERCASE = 0x0010;
constexpr DWORD ES_PASSWORD = 0x0020;
constexpr DWORD ES_AUTOVSCROLL = 0x0040;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_NOHIDESEL = 0x0100;
constexpr DWORD ES_OEMCONVERT = 0x0400;
constexpr DWORD ES_READONLY = 0x0800;
constexpr DWORD ES_WANTRETURN = 0x1000;

// EM_GETSEL returns MAKELONG(start, end) and, when lParam is not 0, stores the end at the DWORD it
// points to (wParam is too narrow for a pointer). EM_SETSEL takes the start in wParam and the end in
// lParam: the caret goes to the end; an end below 0 or past the text means the end of the text;
// a start of -1 removes the selection and leaves the caret.
constexpr UINT EM_GETSEL = 0x00B0;
constexpr UINT EM_SETSEL = 0x00B1;
constexpr UINT EM_GETMODIFY = 0x00B8;
constexpr UINT EM_SETMODIFY = 0x00B9;
constexpr UINT EM_GETLINECOUNT = 0x00BA;
constexpr UINT EM_LINEINDEX = 0x00BB;        // wParam line, -1 the caret's; -1 past the last line
constexpr UINT EM_LINELENGTH = 0x00C1;       // wParam a position on the line
constexpr UINT EM_REPLACESEL = 0x00C2;       // lParam text; cut to the limit, and at a line break
                                             // in a single-line control
constexpr UINT EM_GETLINE = 0x00C4;          // lParam a buffer whose first WORD is its size; no NUL
constexpr UINT EM_LIMITTEXT = 0x00C5;        // wParam the most characters typed, 0 the largest
constexpr UINT EM_SETLIMITTEXT = 0x00C5;
constexpr UINT EM_CANUNDO = 0x00C6;
constexpr UINT EM_UNDO = 0x00C7;
constexpr UINT EM_LINEFROMCHAR = 0x00C9;     // wParam a position, -1 the selection's start
constexpr UINT EM_SETPASSWORDCHAR = 0x00CC;  // 0 turns ES_PASSWORD off, any other character on
constexpr UINT EM_EMPTYUNDOBUFFER = 0x00CD;
constexpr UINT EM_SETREADONLY = 0x00CF;
constexpr UINT EM_GETPASSWORDCHAR = 0x00D2;
constexpr UINT EM_GETLIMITTEXT = 0x00D5;

constexpr WORD EN_SETFOCUS = 0x0100;
constexpr WORD EN_KILLFOCUS = 0x0200;
constexpr WORD EN_CHANGE = 0x0300;
constexpr WORD EN_UPDATE = 0x0400;
constexpr WORD EN_ERRSPACE = 0x0500;
constexpr WORD EN_MAXTEXT = 0x0501;

// The text limit of a new edit control, and the one EM_LIMITTEXT(0) sets.
constexpr UINT kEditDefaultLimit = 30000;
constexpr UINT kEditLargestLimit = 65535;

// Buttons.
constexpr DWORD BS_PUSHBUTTON = 0x00;
constexpr DWORD BS_DEFPUSHBUTTON = 0x01;
constexpr DWORD BS_CHECKBOX = 0x02;
constexpr DWORD BS_AUTOCHECKBOX = 0x03;
constexpr DWORD BS_RADIOBUTTON = 0x04;
constexpr DWORD BS_3STATE = 0x05;
constexpr DWORD BS_AUTO3STATE = 0x06;
constexpr DWORD BS_GROUPBOX = 0x07;
constexpr DWORD BS_USERBUTTON = 0x08;
constexpr DWORD BS_AUTORADIOBUTTON = 0x09;
constexpr DWORD BS_OWNERDRAW = 0x0B;
constexpr DWORD BS_TYPEMASK = 0x0F;
constexpr DWORD BS_LEFTTEXT = 0x20;

constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
constexpr UINT BM_GETSTATE = 0x00F2;
constexpr UINT BM_SETSTATE = 0x00F3;
constexpr UINT BM_SETSTYLE = 0x00F4;
constexpr UINT BM_CLICK = 0x00F5;

// BM_GETCHECK/BM_SETCHECK values and the BM_GETSTATE bits.
constexpr UINT BST_UNCHECKED = 0x0000;
constexpr UINT BST_CHECKED = 0x0001;
constexpr UINT BST_INDETERMINATE = 0x0002;
constexpr UINT BST_PUSHED = 0x0004;
constexpr UINT BST_FOCUS = 0x0008;

constexpr WORD BN_CLICKED = 0;
constexpr WORD BN_PAINT = 1;
constexpr WORD BN_HILITE = 2;
constexpr WORD BN_UNHILITE = 3;
constexpr WORD BN_DISABLE = 4;
constexpr WORD BN_DOUBLECLICKED = 5;

// Scroll bar controls. The alignment styles size the bar to the standard thickness at creation,
// against the named edge of the rectangle given.
constexpr DWORD SBS_HORZ = 0x0000;
constexpr DWORD SBS_VERT = 0x0001;
constexpr DWORD SBS_TOPALIGN = 0x0002;
constexpr DWORD SBS_LEFTALIGN = 0x0002;
constexpr DWORD SBS_BOTTOMALIGN = 0x0004;
constexpr DWORD SBS_RIGHTALIGN = 0x0004;

// The control's state is its SB_CTL scroll state: these act as SetScrollPos/GetScrollPos/
// SetScrollRange with SB_CTL do (GetScrollRange reads the range: wParam cannot carry a pointer).
constexpr UINT SBM_SETPOS = 0x00E0;          // wParam position, lParam redraw; returns the old one
constexpr UINT SBM_GETPOS = 0x00E1;
constexpr UINT SBM_SETRANGE = 0x00E2;        // wParam min, lParam max; returns the old position
constexpr UINT SBM_SETRANGEREDRAW = 0x00E6;  // SBM_SETRANGE and redraw
