// Templates 112, "Create Group Appointment", and 145, "Edit Group Appointment": the appointment's
// fields on the left, the workgroup's members beside the invited list below them, and the buttons
// down the right side.
#include "groupsched/module/group_appointment/group_appointment_resources.h"

#include <algorithm>
#include <array>
#include <vector>

#include "win/dib_pictures.h"
#include "groupsched/data/teamcal_ids.h"
#include "host/host_controls.h"
#include "win/windows.h"

namespace {

using Item = layer::DialogItemTemplate;

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP;
// Shared by the member and invited lists. LBS_NOINTEGRALHEIGHT keeps the height given in the
// template instead of shrinking the box to whole lines.
constexpr DWORD kList = LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP | LBS_NOINTEGRALHEIGHT;
constexpr short kButtonX = 215;
constexpr short kButtonWidth = 52;
constexpr short kFieldX = 56;

Item Label(const char* text, short x, short y, short width = 48) { return {0, "static", text, SS_LEFT, x, y, width, 8}; }

Item Button(WORD id, const char* text, short y, DWORD style = kButton) {
    return {id, "button", text, style, kButtonX, y, kButtonWidth, 14};
}

// The texts in which the two group appointment templates differ.
struct GroupTemplateTexts {
    // Narrowed to a WORD when the template is built, so it must fit in 16 bits.
    int id;
    const char* caption;
    // Width and height are in dialog units, which scale with the dialog's font, not in pixels.
    short width;
    short height;
    const char* members;
    const char* invited;
    const char* mandatory;
    const char* remoteUsers;
};

constexpr GroupTemplateTexts kCreateTexts{IDD_CREATE_GROUP_APPOINTMENT, "Create Group Appointment", 273, 188,
                                          "&Members:", "Members &Invited:", "Mandator&y", "Re&mote Users..."};
// The ampersands are part of the difference: "&Users" takes U for the member list here, which
// leaves M to "&Mandatory" and R to "&Remote Users...".
constexpr GroupTemplateTexts kEditTexts{IDD_EDIT_GROUP_APPOINTMENT, "Edit Group Appointment", 271, 194,
                                        "&Users:", "Users &Invited:", "&Mandatory", "&Remote Users..."};

// Builds either template from one layout with the same control ids, which is what lets
// CGroupApptDialog serve both dialogs. A control moved or added here changes both.
layer::DialogTemplate GroupTemplate(const GroupTemplateTexts& texts, bool attendanceBox) {
    // The invited list is owner-drawn, so it needs LBS_HASSTRINGS to keep its names; without it
    // the exact-name search and GetText would not work on text. It has no LBS_SORT, so new names
    // go to the end, while the member list is sorted. Find Time starts disabled and is enabled
    // once members are added.
    layer::DialogTemplate dialog{
        static_cast<WORD>(texts.id), kDialogStyle, texts.caption, 0, 0, texts.width, texts.height, "MS Sans Serif", 8,
        {
            Label("&Description:", 6, 8),
            {IDC_GROUP_DESCRIPTION, "edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP, kFieldX, 6, 150,
             12},
            Label("D&ate:", 6, 24),
            {IDC_GROUP_DATE, kDateControlClass, "", WS_BORDER | WS_TABSTOP, kFieldX, 22, 50, 12},
            Label("Start &Time:", 6, 40),
            {IDC_GROUP_START_TIME, "combobox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, kFieldX, 38, 60, 90},
            Label("L&ength:", 126, 40, 30),
            {IDC_GROUP_LENGTH, kDurationControlClass, "", WS_BORDER | WS_TABSTOP, 158, 38, 48, 12},
            Label("&Workgroups:", 6, 58),
            {IDC_GROUP_WORKGROUPS, "combobox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, kFieldX, 56, 150, 70},
            Label(texts.members, 6, 74),
            {IDC_GROUP_MEMBERS, "listbox", "", kList | LBS_SORT | LBS_EXTENDEDSEL, 6, 84, 80, 68},
            {IDC_GROUP_ADD_REMOVE, "button", kAddText, kButton, 91, 112, 40, 14},
            Label(texts.invited, 136, 74, 70),
            {IDC_GROUP_INVITED, "listbox", "", kList | LBS_USETABSTOPS | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, 136, 84,
             73, 68},
            {IDC_GROUP_MANDATORY, "button", texts.mandatory, BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, 136, 156, 50,
             10},
            {IDC_GROUP_OPTIONAL, "button", "O&ptional", BS_AUTORADIOBUTTON, 136, 168, 50, 10},
            {IDC_GROUP_INCLUDE_LIST, "button", "Include Invitee &List with Request",
             BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, 6, 160, 126, 10},
            Button(IDOK, "OK", 6, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP),
            Button(IDCANCEL, "Cancel", 23),
            Button(IDC_GROUP_FIND_TIME, "&Find Time...", 48, kButton | WS_DISABLED),
            Button(IDC_GROUP_REMOTE_USERS, texts.remoteUsers, 65),
            Button(IDC_GROUP_NOTES, "&Notes...", 82),
            Button(IDC_HELP_BUTTON, "&Help...", 107),
        }};
    if (attendanceBox) {
        // The radio button is looked up by id, so the frame finds its place even when items above
        // it are added or moved.
        auto radios = std::find_if(dialog.items.begin(), dialog.items.end(),
                                   [](const Item& item) { return item.id == IDC_GROUP_MANDATORY; });
        // The frame goes in before Mandatory, whose WS_GROUP starts the radio group, so it does
        // not come between the two buttons. It spans 132 to 210 across and 146 to 180 down, around
        // buttons that reach from 136 to 186 and from 156 to 178. The insertion invalidates the
        // iterator, which is not used again.
        dialog.items.insert(radios, {0, "button", "Attendance", BS_GROUPBOX, 132, 146, 78, 34});
    }
    return dialog;
}

// The pictures: '.' white (left out when drawn), 'g' green, 'r' red.
using Picture = std::array<const char*, kInviteeBitmapSize>;
// A picture needs ten rows of ten characters: with fewer rows given, the rest of the array would
// be null pointers.
constexpr Picture kCheckMark{"..........", ".........g", "........gg", ".......gg.", "g.....gg..",
                             "gg...gg...", ".gg.gg....", "..ggg.....", "...g......", ".........."};
constexpr Picture kCross{"rr......rr", "rrr....rrr", ".rrr..rrr.", "..rrrrrr..", "...rrrr...",
                         "...rrrr...", "..rrrrrr..", ".rrr..rrr.", "rrr....rrr", "rr......rr"};

// White has no entry: it is handed to the drawing separately as the background.
constexpr PictureColour kColours[] = {{'g', RGB(0, 128, 0)}, {'r', RGB(255, 0, 0)}};

// The white background must stay the same colour as kBitmapTransparent in the invitee list box,
// which leaves that colour out so that the line's own background shows through.
std::vector<BYTE> Draw(const Picture& picture) {
    return DrawCharacterPicture(picture, kInviteeBitmapSize, kColours, RGB(255, 255, 255));
}

// The bitmap table below keeps bare pointers into these vectors. They must therefore live as long
// as the table, stay unchanged, and be defined above it so that they are filled first.
const std::vector<BYTE> kCheckMarkBits = Draw(kCheckMark);
const std::vector<BYTE> kCrossBits = Draw(kCross);

// The flag gives the "Attendance" frame to the Edit template alone.
const layer::DialogTemplate kDialogs[] = {GroupTemplate(kCreateTexts, false), GroupTemplate(kEditTexts, true)};
// The %1 in the mail error is a placeholder that GroupAppointmentString returns untouched, so
// whoever shows the message has to fill it in.
const layer::StringResource kStrings[] = {
    {IDS_NO_DESCRIPTION,
     "No description has been entered!  A description is needed before this appointment can be saved."},
    {IDS_NO_INVITEES, "No users have been selected!  Users must be selected before this appointment can be saved."},
    {IDS_CONFIRM_CHANGES, "Save the changes and issue a new request to notify the user(s)?"},
    {IDS_MAIL_ERROR, "Could not mail request to %1 because of a mail error.  See your system administrator."},
};
const layer::PictureResource kBitmaps[] = {
    {IDB_INVITEE_CONFIRMED, nullptr, kInviteeBitmapSize, kInviteeBitmapSize, kCheckMarkBits.data(),
     kCheckMarkBits.size()},
    {IDB_INVITEE_REJECTED, nullptr, kInviteeBitmapSize, kInviteeBitmapSize, kCrossBits.data(), kCrossBits.size()},
};
// Refers to the three arrays above, so it has to follow them, and the object that files it has to
// come last.
const layer::ResourceTable kResources{.dialogs = kDialogs, .strings = kStrings, .bitmaps = kBitmaps};
const layer::ModuleResources resources{kResources};

}  // namespace

HINSTANCE GroupAppointmentResources() { return resources.instance(); }

CString GroupAppointmentString(UINT id) {
    // An unknown id gives a null pointer here, which is turned into an empty text before the
    // string is built.
    const char* text = layer::FindString(resources.instance(), id);
    return CString(text ? text : "");
}
