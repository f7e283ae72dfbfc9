// The host organiser's control library (controls.dll, lib/libcontrols.so): three global window
// classes that the dialogs of the modules place. Loading the library registers them; they stay
// registered across layer resets while it is loaded. Each is built on the layer's edit control,
// so text, keys, focus and the look (greyed when disabled) are the edit's.
#pragma once

#include "win/windows.h"

// The date-entry control: its window text is the date, "MM-DD-YYYY" (at most 10 characters are
// typed; a program may set any text).
inline constexpr char kDateControlClass[] = "NQDateCtl";

// The duration control: a value in quarter-hour blocks between a minimum and a maximum (1 to 96
// when created, value 1), shown read-only as hours and minutes ("1:30" for 6 blocks). Up and Down
// step the value within the range; every change of the shown value reaches the parent as the edit's
// EN_UPDATE and EN_CHANGE.
inline constexpr char kDurationControlClass[] = "KVTimeBlocksClass1993";
// wParam: the new minimum; a maximum below it is raised to it; the value is kept within.
constexpr UINT DURM_SETMINIMUM = 1026;
// wParam: the new maximum; a minimum above it is lowered to it; the value is kept within.
constexpr UINT DURM_SETMAXIMUM = 1027;
// wParam: the new value, kept within the range.
constexpr UINT DURM_SETVALUE = 1028;
// wParam 1: the value counts plain units (minutes, days) and is shown as a number ("15");
// wParam 0: quarter-hour blocks shown as hours and minutes (the default).
constexpr UINT DURM_SETCOUNTMODE = 1029;
// Returns the value.
constexpr UINT DURM_GETVALUE = 1034;

// The host's multi-line edit: text of any length up to 65535 characters, Enter starts a new line.
inline constexpr char kMultiLineEditClass[] = "LMLE";
// Returns the text as a global block (HGLOBAL in the low word): the current text and a NUL, line
// breaks as CR LF. The block passes to the caller, who frees it; the control holds no block
// afterwards (a second call makes a new one). 0 when no memory could be had.
constexpr UINT LMLE_GETTEXTHANDLE = 1079;
// lParam: a global block of text, read up to its first NUL or its size; a lone line feed counts as
// a line break. wParam 1: the control takes the block over and frees it (when it goes, or when
// another block replaces it); wParam 0: the text is copied and the caller keeps the block.
// TRUE when taken; FALSE for a block that cannot be read (not taken then).
constexpr UINT LMLE_SETTEXTHANDLE = 1080;
