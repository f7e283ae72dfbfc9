/*
 * Builds the new-mail dialog's layout in code.
 */
#include "mailmodule/timer/new_mail_template.h"

#include "mailmodule/crvmail_ids.h"
#include "win/windows.h"

layer::DialogTemplate NewMailTemplate() {
    constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    // OK is the default button, so Enter closes the dialog without opening the mail window unless
    // the focus is on the other button.
    return {IDD_NEW_MAIL, kStyle, "Corvan Mail", 0, 0, 168, 43, "MS Sans Serif", 8,
            {
                {0, "static", "You have a new message !", SS_LEFT, 48, 9, 96, 8},
                {IDC_NEW_MAIL_OPEN, "button", "&MAIL", BS_PUSHBUTTON | WS_TABSTOP, 32, 24, 44, 14},
                {IDOK, "button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 84, 24, 44, 14},
            }};
}
