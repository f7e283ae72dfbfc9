/*
 * Builds the Mail Options dialog's layout in code; CMailOptionsDlg reaches the controls by the IDs
 * given here.
 */
#include "mailmodule/settings/options_template.h"

#include "mailmodule/crvmail_ids.h"
#include "win/windows.h"

layer::DialogTemplate MailOptionsTemplate() {
    // DS_SETFONT makes the font name and size in the template count; without it the system font
    // would be used.
    constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    // An automatic check box toggles itself, so the dialog needs no click handlers for the three
    // options.
    constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
    // Positions and sizes are in dialog units, which scale with the font. The order of the
    // controls is also their tab order.
    return {IDD_MAIL_OPTIONS, kStyle, "Corvan Mail Options", 0, 0, 216, 88, "MS Sans Serif", 8,
            {
                {0, "static", "Check for new mail every", SS_LEFT, 8, 4, 79, 10},
                {IDC_CHECK_RATE, "edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 92, 4, 20, 12},
                {0, "static", "minutes", SS_LEFT, 116, 4, 36, 10},
                {0, "button", "When Mail Arrives", BS_GROUPBOX, 8, 20, 110, 61},
                {IDC_SOUND_ALARM, "button", "Soun&d Alarm", kCheck, 12, 32, 93, 10},
                {IDC_FLASH_ICON, "button", "&Flash Icon", kCheck, 12, 47, 81, 10},
                {IDC_WARNING_BOX, "button", "&System Warning Box", kCheck, 12, 61, 81, 10},
                {IDOK, "button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 158, 12, 50, 14},
                {IDCANCEL, "button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 158, 28, 50, 14},
                {IDC_SERVICES, "button", "Ser&vices", BS_PUSHBUTTON | WS_TABSTOP, 158, 49, 50, 14},
                {IDC_OPTIONS_HELP, "button", "&Help", BS_PUSHBUTTON | WS_TABSTOP, 158, 71, 50, 14},
            }};
}
