// The common file dialogs: GetOpenFileName and GetSaveFileName.
//
// The dialog is modal and driven by the scripted user as a file dialog (ModalKind::FileDialog,
// templateId = the caller's template id or -1, caption = the dialog's caption), and recorded
// ("file dialog") with its caption as text and its result as value. It is built from the layer's
// standard template, or from the caller's (OFN_ENABLETEMPLATE: hInstance and lpTemplateName),
// which holds the same control ids; a control the caller's template leaves out is simply not
// used, and hidden ones work as visible ones do. The caption is lpstrTitle, else the caller's
// template's own, else "Open" or "Save As".
//
// What it shows, in the layer's own view of the file system (one tree from "/"):
// - the directory text (stc1) holds the current directory, a POSIX absolute path;
// - the directory list (lst2) holds "[..]" (except at "/") and then "[name]" for each
//   subdirectory, sorted without regard to case; names starting with '.' are hidden, as such
//   files are on Linux. After each change of directory nothing in it is selected, so a double
//   click or OK with nothing selected reads the current directory again;
// - the file list (lst1) holds the regular files that match the pattern of the selected type
//   (patterns separated by ';', blanks around them ignored, '*' and '?' without regard to case,
//   "x.*" also matching "x"), sorted without regard to case;
// - the drives combo (cmb2) holds one entry, "/": the whole tree is one drive, so choosing it
//   keeps the current directory;
// - the type combo (cmb1) holds the filter's descriptions; the file name edit (edt1) starts with
//   lpstrFile, or the selected type's pattern when lpstrFile is empty;
// - the read-only check (chx1) is hidden with OFN_HIDEREADONLY, the help button (pshHelp) unless
//   OFN_SHOWHELP.
//
// Moving: a double click on lst2 (LBN_DBLCLK), or OK while lst2 has the focus, moves into the
// selected directory; OK with a name that is a directory moves into it, OK with a pattern ("*.c",
// "sub/*.txt") lists by it. The layer's current directory follows every move; with
// OFN_NOCHANGEDIR it is put back when the dialog ends. lpstrInitialDir, when it names a directory,
// is the first one.
//
// OK with a file name: relative names are taken from the current directory, '\' and a drive are
// understood as MapPath does; lpstrDefExt is appended to a name without '.'. Checks, each with a
// box owned by the dialog (MB_ICONEXCLAMATION) after which the dialog stays open:
//   OFN_PATHMUSTEXIST  "<path>\nPath not found.\nPlease verify the correct path was given."
//   OFN_FILEMUSTEXIST  "<path>\nFile not found.\nPlease verify the correct file name was given."
//   OFN_CREATEPROMPT   "<path>\nThis file does not exist.\nCreate the file?" (MB_YESNO)
//   OFN_OVERWRITEPROMPT (save) "<path> already exists.\nDo you want to replace it?" (MB_YESNO)
// Then the result goes into lpstrFile (the full path; when it does not fit in nMaxFile the
// dialog ends, the function returns FALSE with FNERR_BUFFERTOOSMALL and the first two bytes of
// lpstrFile hold the size needed), lpstrFileTitle (the name, cut to nMaxFileTitle), nFileOffset,
// nFileExtension (just past the '.', or at the terminating NUL), nFilterIndex (1-based), and
// OFN_READONLY and OFN_EXTENSIONDIFFERENT in Flags. The hook is then sent FILEOKMSG and may keep
// the dialog open by answering TRUE.
//
// The hook (OFN_ENABLEHOOK, lpfnHook) sees every message of the dialog before the dialog does,
// and a TRUE answer means it handled it, except WM_INITDIALOG, which it is sent after the dialog
// has filled its controls, with lParam = the OPENFILENAME*. So a hook sees IDOK first and may end
// the dialog itself with EndDialog(IDOK) (the function then returns TRUE, lpstrFile untouched).
// Selection changes in lst1 and lst2 are sent to it as LBSELCHMSG (wParam = control id, lParam =
// MAKELONG(index, CD_LBSELCHANGE)).
//
// Not supported: OFN_ENABLETEMPLATEHANDLE (CDERR_NOTEMPLATE), OFN_ALLOWMULTISELECT (the file list
// stays single-selection), lpstrCustomFilter (nFilterIndex 0 is taken as 1). No test file is ever
// created, so OFN_NOTESTFILECREATE changes nothing; OFN_SHAREAWARE, OFN_NOVALIDATE and
// OFN_NOREADONLYRETURN are accepted and ignored.
#pragma once

#include "win/types.h"

using LPOFNHOOKPROC = UINT(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);

struct OPENFILENAME {
    DWORD lStructSize = 0;
    HWND hwndOwner;
    HINSTANCE hInstance;
    LPCSTR lpstrFilter = nullptr;        // pairs "description\0pattern\0", ended by "\0"
    LPSTR lpstrCustomFilter = nullptr;
    DWORD nMaxCustFilter = 0;
    DWORD nFilterIndex = 0;
    LPSTR lpstrFile = nullptr;           // in: the initial name; out: the full path
    DWORD nMaxFile = 0;
    LPSTR lpstrFileTitle = nullptr;      // out: the name without its directory
    DWORD nMaxFileTitle = 0;
    LPCSTR lpstrInitialDir = nullptr;
    LPCSTR lpstrTitle = nullptr;
    DWORD Flags = 0;
    WORD nFileOffset = 0;
    WORD nFileExtension = 0;
    LPCSTR lpstrDefExt = nullptr;
    LPARAM lCustData = 0;
    LPOFNHOOKPROC lpfnHook = nullptr;
    LPCSTR lpTemplateName = nullptr;
};
using LPOPENFILENAME = OPENFILENAME*;

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_SHOWHELP = 0x00000010;
constexpr DWORD OFN_ENABLEHOOK = 0x00000020;
constexpr DWORD OFN_ENABLETEMPLATE = 0x00000040;
constexpr DWORD OFN_ENABLETEMPLATEHANDLE = 0x00000080;
constexpr DWORD OFN_NOVALIDATE = 0x00000100;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_EXTENSIONDIFFERENT = 0x00000400;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
constexpr DWORD OFN_SHAREAWARE = 0x00004000;
constexpr DWORD OFN_NOREADONLYRETURN = 0x00008000;
constexpr DWORD OFN_NOTESTFILECREATE = 0x00010000;

// Control ids of the file dialogs' templates.
constexpr int chx1 = 1040;     // read only
constexpr int pshHelp = 1038;  // help
constexpr int stc1 = 1088;     // current directory
constexpr int stc2 = 1089;     // "List Files of Type:"
constexpr int stc3 = 1090;     // "File Name:"
constexpr int stc4 = 1091;     // "Drives:"
constexpr int lst1 = 1120;     // files
constexpr int lst2 = 1121;     // directories
constexpr int cmb1 = 1136;     // file types
constexpr int cmb2 = 1137;     // drives
constexpr int edt1 = 1152;     // file name

// Messages the dialog sends its hook. Windows registers them by name; the layer has fixed
// numbers for them at the top of the range of registered messages.
constexpr UINT FILEOKMSG = 0xFFF0;    // lParam = the OPENFILENAME*; TRUE keeps the dialog open
constexpr UINT LBSELCHMSG = 0xFFF1;   // wParam = list id, lParam = MAKELONG(index, code)
constexpr WORD CD_LBSELNOITEMS = static_cast<WORD>(-1);
constexpr WORD CD_LBSELCHANGE = 0;

// The results of the last call, for CommDlgExtendedError: 0 after success or a plain cancel.
constexpr DWORD CDERR_DIALOGFAILURE = 0xFFFF;
constexpr DWORD CDERR_STRUCTSIZE = 0x0001;
constexpr DWORD CDERR_INITIALIZATION = 0x0002;
constexpr DWORD CDERR_NOTEMPLATE = 0x0003;
constexpr DWORD CDERR_NOHINSTANCE = 0x0004;
constexpr DWORD CDERR_FINDRESFAILURE = 0x0006;
constexpr DWORD CDERR_NOHOOK = 0x000B;
constexpr DWORD FNERR_SUBCLASSFAILURE = 0x3001;
constexpr DWORD FNERR_INVALIDFILENAME = 0x3002;
constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;

// TRUE when the person chose a file (or a hook ended the dialog with IDOK); FALSE after Cancel
// or an error (CommDlgExtendedError tells which).
BOOL GetOpenFileName(OPENFILENAME* ofn);
BOOL GetSaveFileName(OPENFILENAME* ofn);
DWORD CommDlgExtendedError();
