// The Go To Date dialog.
#include "go_to_date_dialog.h"

#include <string>

#include "host_days.h"
#include "win/windows.h"

namespace corvan {
namespace {

const layer::DialogTemplate kTemplate{
    kGoToDateDialog, DS_MODALFRAME | WS_POPUP | WS_CAPTION, "Go To Date", 20, 20, 150, 64, nullptr, 0,
    {{0xFFFF, "static", "&Date (YYYY-MM-DD):", SS_LEFT, 8, 8, 80, 10},
     {kGoToDateField, "edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 88, 6, 54, 12},
     {IDOK, "button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 20, 40, 44, 14},
     {IDCANCEL, "button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 86, 40, 44, 14}}};

// The day being asked for: the current one on the way in, the chosen one on the way out.
constexpr char kDayProperty[] = "CorvanGoToDay";

BOOL CALLBACK GoToDateProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // The property holds the address of the caller's LONG, not a day number, so that a later
        // WM_COMMAND can write the answer through it. The address stays valid because AskForDay
        // does not return while the modal dialog runs.
        SetProp(dialog, kDayProperty, lParam);
        auto* day = reinterpret_cast<LONG*>(lParam);
        SetDlgItemText(dialog, kGoToDateField, DayText(*day).c_str());
        return TRUE;
    }
    if (message != WM_COMMAND) return FALSE;
    if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    if (LOWORD(wParam) != IDOK) return FALSE;
    // A longer entry is cut to 31 characters, which still differs from the 10 the parser demands,
    // so cutting cannot turn a bad text into a date.
    char text[32] = "";
    GetDlgItemText(dialog, kGoToDateField, text, sizeof text);
    const LONG chosen = ParseDayText(text);
    // Zero is the parser's refusal; returning without EndDialog keeps the dialog open and the
    // caller's day untouched.
    if (chosen == 0) {
        MessageBox(dialog, (std::string("\"") + text + "\" is not a date. Type it as YYYY-MM-DD.").c_str(),
                   "Go To Date", MB_OK | MB_ICONEXCLAMATION);
        SetFocus(GetDlgItem(dialog, kGoToDateField));
        return TRUE;
    }
    *reinterpret_cast<LONG*>(GetProp(dialog, kDayProperty)) = chosen;
    RemoveProp(dialog, kDayProperty);
    EndDialog(dialog, IDOK);
    return TRUE;
}

}  // namespace

// Any result but IDOK gives 0, so a dialog that could not be created reads like a cancel.
LONG AskForDay(HWND owner, LONG current) {
    LONG day = current;
    const int result = DialogBoxIndirectParam(GetModuleHandle(nullptr), &kTemplate, owner, GoToDateProc,
                                              reinterpret_cast<LPARAM>(&day));
    return result == IDOK ? day : 0;
}

}  // namespace corvan
