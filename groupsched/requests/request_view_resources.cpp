// The templates of the request view dialog (one per way a request is shown) and of the Notes
// dialog. The request views share their fields; those that announce what happened put a line of
// text above them and have OK in place of Confirm, Reject and Close; a withdrawal to be answered
// has Remove and Keep in their place.
#include "groupsched/requests/request_view_resources.h"

#include <vector>

#include "groupsched/data/teamcal_ids.h"
#include "host/host_controls.h"
#include "win/windows.h"

namespace {

using Item = layer::DialogItemTemplate;

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kReadOnlyEdit = ES_READONLY | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr short kWidth = 262;
constexpr short kButtonX = 204;
constexpr short kButtonWidth = 52;
constexpr short kFieldX = 62;

// The six fields, from y = top down. The confirming view shows the maker and attendance as
// disabled read-only edits, the others as plain text.
void AddFields(std::vector<Item>& items, short top, bool confirming) {
    const DWORD textStyle = confirming ? kReadOnlyEdit | WS_DISABLED : SS_LEFT | SS_NOPREFIX;
    const char* textClass = confirming ? "edit" : "static";
    const short textHeight = confirming ? 12 : 8;
    const short textNudge = confirming ? 0 : 2;
    const DWORD description = confirming ? kReadOnlyEdit | WS_DISABLED : kReadOnlyEdit;
    items.insert(items.end(), {
        {0, "static", "Description:", SS_LEFT, 8, static_cast<short>(top + 2), 52, 8},
        {IDC_REQUEST_DESCRIPTION, "edit", "", description, kFieldX, top, 132, 12},
        {0, "static", "Date:", SS_LEFT, 8, static_cast<short>(top + 18), 52, 8},
        {IDC_REQUEST_DATE, kDateControlClass, "", WS_BORDER | WS_DISABLED, kFieldX, static_cast<short>(top + 16), 50, 12},
        {0, "static", "Time:", SS_LEFT, 8, static_cast<short>(top + 34), 52, 8},
        {IDC_REQUEST_TIME, "combobox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_DISABLED, kFieldX,
         static_cast<short>(top + 32), 56, 80},
        {0, "static", "Length:", SS_LEFT, 126, static_cast<short>(top + 34), 30, 8},
        {IDC_REQUEST_LENGTH, kDurationControlClass, "", WS_BORDER | WS_DISABLED, 158, static_cast<short>(top + 32),
         36, 12},
        {0, "static", "Requested By:", SS_LEFT, 8, static_cast<short>(top + 50), 52, 8},
        {IDC_REQUEST_MAKER, textClass, "", textStyle, kFieldX, static_cast<short>(top + 48 + textNudge), 132, textHeight},
        {0, "static", "Attendance:", SS_LEFT, 8, static_cast<short>(top + 66), 52, 8},
        {IDC_REQUEST_ATTENDANCE, textClass, "", textStyle, kFieldX, static_cast<short>(top + 64 + textNudge), 70,
         textHeight},
    });
}

Item Button(WORD id, const char* text, short y, DWORD style = kButton) {
    return {id, "button", text, style, kButtonX, y, kButtonWidth, 14};
}

layer::DialogTemplate ConfirmTemplate() {
    std::vector<Item> items;
    AddFields(items, 8, true);
    items.insert(items.end(), {
        Button(IDC_REQUEST_CONFIRM, "&Confirm", 6, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP),
        Button(IDC_REQUEST_REJECT, "&Reject", 23),
        Button(IDCANCEL, "Cl&ose", 40),
        Button(IDC_REQUEST_VIEW_NOTES, "View &Notes...", 62),
        Button(IDC_REQUEST_VIEW_INVITEES, "View &Invitees...", 79, kButton | WS_DISABLED),
        Button(IDC_HELP_BUTTON, "&Help...", 100),
    });
    return {IDD_REQUEST_CONFIRM, kDialogStyle, "Group Appointment Request", 0, 0, kWidth, 122, "MS Sans Serif", 8,
            std::move(items)};
}

// A view with OK; a text above the fields when given.
layer::DialogTemplate NoticeTemplate(WORD id, const char* caption, const char* above) {
    std::vector<Item> items;
    const short top = above ? 30 : 8;
    if (above) items.push_back({0, "static", above, SS_LEFT, 8, 6, kWidth - 16, 18});
    AddFields(items, top, false);
    items.insert(items.end(), {
        Button(IDOK, "OK", top, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP),
        Button(IDC_REQUEST_VIEW_NOTES, "View &Notes...", static_cast<short>(top + 22)),
        Button(IDC_REQUEST_VIEW_INVITEES, "View &Invitees...", static_cast<short>(top + 39)),
    });
    return {id, kDialogStyle, caption, 0, 0, kWidth, static_cast<short>(top + 84), "MS Sans Serif", 8,
            std::move(items)};
}

// A withdrawal waiting in the inbox: the user removes the appointment from his schedule or keeps it.
layer::DialogTemplate WithdrawnTemplate() {
    std::vector<Item> items;
    const short top = 30;
    items.push_back({0, "static",
                     "The following Appointment has been deleted by the requester.  Remove it from your schedule?",
                     SS_LEFT, 8, 6, kWidth - 16, 18});
    AddFields(items, top, false);
    items.insert(items.end(), {
        Button(IDC_REQUEST_CONFIRM, "&Remove", top, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP),
        Button(IDC_REQUEST_REJECT, "&Keep", static_cast<short>(top + 17)),
        Button(IDCANCEL, "Cl&ose", static_cast<short>(top + 34)),
        Button(IDC_REQUEST_VIEW_NOTES, "View &Notes...", static_cast<short>(top + 56)),
        Button(IDC_REQUEST_VIEW_INVITEES, "View &Invitees...", static_cast<short>(top + 73)),
    });
    return {IDD_REQUEST_WITHDRAWN, kDialogStyle, "Group Appointment Deleted", 0, 0, kWidth,
            static_cast<short>(top + 94), "MS Sans Serif", 8, std::move(items)};
}

layer::DialogTemplate NotesTemplate() {
    return {IDD_NOTES, kDialogStyle, "Notes", 0, 0, 301, 195, "MS Sans Serif", 8,
            {
                {IDC_NOTES_TEXT, kMultiLineEditClass, "", WS_BORDER | WS_VSCROLL | WS_TABSTOP, 6, 6, 289, 162},
                {IDOK, "button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 135, 175, 50, 14},
                {IDCANCEL, "button", "Cancel", kButton, 190, 175, 50, 14},
                {IDC_HELP_BUTTON, "button", "&Help...", kButton, 245, 175, 50, 14},
            }};
}

const layer::DialogTemplate kDialogs[] = {
    ConfirmTemplate(),
    NoticeTemplate(IDD_REQUEST_DELETED, "Group Appointment Deleted",
                   "The following Appointment has been deleted by the requester:"),
    WithdrawnTemplate(),
    NoticeTemplate(IDD_REQUEST_ADDED, "Group Appointment Added",
                   "The following Appointment has been added to your schedule by the requester:"),
    NoticeTemplate(IDD_REQUEST_CONFLICT, "Appointment Conflict",
                   "This workgroup appointment conflicts with your current schedule.  It will remain in your inbox."),
    NoticeTemplate(IDD_REQUEST_INFO, "View Group Appointment Information", nullptr),
    NotesTemplate(),
};
const layer::ResourceTable kResources{.dialogs = kDialogs};
const layer::ModuleResources resources{kResources};

}  // namespace

HINSTANCE RequestViewResources() { return resources.instance(); }
