#include "meeting_dialog.h"

#include "win/controls.h"
#include "win/dialogs.h"
#include "win/list_controls.h"

namespace {

const layer::DialogTemplate kDialogs[] = {
    {IDD_MEETING, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER, "Meeting Request", 0, 0,
     200, 100, "MS Sans Serif", 8,
     {
         {0, "static", "&Description:", SS_LEFT, 6, 8, 50, 8},
         {IDC_DESCRIPTION, "edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 60, 6, 90, 12},
         {0, "static", "&Attendee:", SS_LEFT, 6, 24, 50, 8},
         {IDC_ATTENDEES, "listbox", "", LBS_SORT | LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 60, 22, 90, 44},
         {IDC_MANDATORY, "button", "&Mandatory", BS_AUTOCHECKBOX | WS_TABSTOP, 60, 70, 60, 10},
         {IDC_FIND_TIME, "button", "&Find Time...", BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, 60, 84, 60, 14},
         {IDOK, "button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 156, 6, 40, 14},
         {IDCANCEL, "button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 156, 24, 40, 14},
     }},
};
const layer::ResourceTable kResources{.dialogs = kDialogs};
const layer::ModuleResources resources{kResources};

std::string ItemText(HWND list, int index) {
    char text[64] = {};
    if (index >= 0) SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return text;
}

BOOL CALLBACK MeetingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* request = reinterpret_cast<MeetingRequest*>(GetWindowLongPtr(dialog, DWL_USER));
    switch (message) {
        case WM_INITDIALOG:
            SetWindowLongPtr(dialog, DWL_USER, lParam);
            SendDlgItemMessage(dialog, IDC_DESCRIPTION, EM_LIMITTEXT, 30, 0);
            for (const char* name : {"Marguerite", "bob", "Ann", "Cedric"})
                SendDlgItemMessage(dialog, IDC_ATTENDEES, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) {
                char text[64] = {};
                GetDlgItemText(dialog, IDC_DESCRIPTION, text, sizeof text);
                HWND list = GetDlgItem(dialog, IDC_ATTENDEES);
                request->description = text;
                request->attendee = ItemText(list, static_cast<int>(SendMessage(list, LB_GETCURSEL, 0, 0)));
                request->mandatory = IsDlgButtonChecked(dialog, IDC_MANDATORY) != 0;
                if (request->attendee.empty()) {
                    MessageBox(dialog, "No attendee has been selected!", "Meeting Request", MB_OK | MB_ICONEXCLAMATION);
                    return TRUE;
                }
                EndDialog(dialog, IDOK);
                return TRUE;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            return FALSE;
        default: return FALSE;
    }
}

}  // namespace

int AskForMeeting(MeetingRequest& request) {
    return DialogBoxParam(resources.instance(), MAKEINTRESOURCE(IDD_MEETING), NULL, MeetingProc,
                          reinterpret_cast<LPARAM>(&request));
}
