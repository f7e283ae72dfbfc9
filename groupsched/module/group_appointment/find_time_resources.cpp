// Template 131, "Find Time": the day and the length to find on the left with the time range below
// them, the results beneath, and the buttons down the right side.
#include "groupsched/module/group_appointment/find_time_resources.h"

#include "groupsched/data/teamcal_ids.h"
#include "host/host_controls.h"
#include "win/windows.h"

namespace {

using Item = layer::DialogItemTemplate;

// DS_SETFONT is what makes the dialog use the font name and size given in the template.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
// There is no CBS_SORT here: the times must stay in the order added, as their index is used as the
// slot.
constexpr DWORD kTimeList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr short kButtonX = 160;
constexpr short kButtonWidth = 50;
constexpr short kFieldX = 80;

// Labels that code never addresses pass id 0; the two range labels have ids of their own because
// OnLimitRange greys them.
Item Label(WORD id, const char* text, short x, short y, short width = 70) {
    return {id, "static", text, SS_LEFT, x, y, width, 8};
}

// Buttons share one column and differ in height on the page. Search passes its own style to become
// the default button, so Enter starts a search.
Item Button(WORD id, const char* text, short y, DWORD style = kButton) {
    return {id, "button", text, style, kButtonX, y, kButtonWidth, 14};
}

// The order of the items is the tab order, and a label's shortcut letter moves to the control
// after it, so a label must stay directly before its field. A drop-down's height of 90 includes
// its opened list.
const layer::DialogTemplate kDialogs[] = {
    {IDD_FIND_TIME, kDialogStyle, "Find Time", 0, 0, 216, 170, "MS Sans Serif", 8,
     {
         Label(0, "&Date to Search:", 6, 8),
         {IDC_FIND_DATE, kDateControlClass, "", WS_BORDER | WS_TABSTOP | WS_GROUP, kFieldX, 6, 50, 12},
         Label(0, "&Free Time to Find:", 6, 24),
         {IDC_FIND_LENGTH, kDurationControlClass, "", WS_BORDER | WS_TABSTOP, kFieldX, 22, 40, 12},
         {IDC_FIND_LIMIT, "button", "&Limit Search Time Range", BS_AUTOCHECKBOX | WS_TABSTOP, 6, 40, 120, 10},
         Label(IDC_FIND_START_LABEL, "Start &Time:", 16, 56, 60),
         {IDC_FIND_START, "combobox", "", kTimeList, kFieldX, 54, 60, 90},
         Label(IDC_FIND_END_LABEL, "&End Time:", 16, 72, 60),
         {IDC_FIND_END, "combobox", "", kTimeList, kFieldX, 70, 60, 90},
         Label(0, "Search &Results:", 6, 88),
         {IDC_FIND_RESULTS, "listbox", "", LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP | LBS_NOINTEGRALHEIGHT,
          6, 98, 140, 66},
         Button(IDC_FIND_SEARCH, "&Search", 6, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP),
         Button(IDOK, "OK", 23),
         Button(IDCANCEL, "Cancel", 40),
         Button(IDC_HELP_BUTTON, "&Help...", 65),
     }},
};
// Objects in one file are initialised from top to bottom, so the templates must stand above the
// table, and the table above the object that files it.
const layer::ResourceTable kResources{.dialogs = kDialogs};
const layer::ModuleResources resources{kResources};

}  // namespace

HINSTANCE FindTimeResources() { return resources.instance(); }
