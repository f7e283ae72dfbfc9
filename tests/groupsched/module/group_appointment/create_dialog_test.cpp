// The Create Group Appointment dialog as the organiser works it: its fields when it opens, picking
// members into the invited list and out again, each invitee's attendance, the notes, help, a
// workgroup without members, the pictures of answered requests in the invited list, and a
// picture of the filled dialog.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "create_dialog_fixture.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/data/workgroups/member_list.h"
#include "host/host_controls.h"
#include "test_pictures.h"
#include "win/gdi_screen.h"

namespace {

using namespace testsupport;
using Strings = std::vector<std::string>;

using CreateDialog = CreateDialogSite;

// Every dialog test here queues its user actions first and only then calls RunDialog, because
// DoModal returns no sooner than the dialog closes. Each script therefore has to end in a click
// that closes the dialog, and what that click returns is what RunDialog is compared with.
// EXPECT_SCRIPT_DONE comes last, when no further step can run.
TEST_F(CreateDialog, OpensOnTheHostsDayAtEightWithTheOrganiserInvitedMandatory) {
    script::ExpectDialog(IDD_CREATE_GROUP_APPOINTMENT)
        .Inspect("the fields as opened", [](HWND dialog) {
            char caption[64] = {};
            GetWindowText(dialog, caption, sizeof caption);
            EXPECT_STREQ(caption, "Create Group Appointment");
            EXPECT_EQ(DialogItemText(dialog, IDC_GROUP_DESCRIPTION), "");
            EXPECT_EQ(DialogItemText(dialog, IDC_GROUP_DATE), "03-14-2025");
            // One item for each quarter hour of the day: 24 * 4 = 96. Start times elsewhere in
            // these tests are slots on the same scale, so 8:00 am is slot 32.
            EXPECT_EQ(SendDlgItemMessage(dialog, IDC_GROUP_START_TIME, CB_GETCOUNT, 0, 0), 96);
            EXPECT_EQ(DialogItemText(dialog, IDC_GROUP_START_TIME), "8:00 am");
            EXPECT_EQ(SendDlgItemMessage(dialog, IDC_GROUP_LENGTH, DURM_GETVALUE, 0, 0), 1);
            EXPECT_EQ(ComboTexts(dialog, IDC_GROUP_WORKGROUPS), Strings{"Sales"});
            EXPECT_EQ(DialogItemText(dialog, IDC_GROUP_WORKGROUPS), "Sales");
            // The fixture adds Ann last, yet she is listed first. Later tests rely on this order
            // when they double-click by index: 1 is Bob, 2 is Carol and 3 is Dave.
            EXPECT_EQ(ListTexts(dialog, IDC_GROUP_MEMBERS), (Strings{"Ann", "Bob", "Carol", "Dave"}));
            EXPECT_EQ(SendDlgItemMessage(dialog, IDC_GROUP_MEMBERS, LB_GETSELCOUNT, 0, 0), 0);
            // Ann is invited without any action because she organises; the next test turns that
            // default off through a setting.
            EXPECT_EQ(ListTexts(dialog, IDC_GROUP_INVITED), Strings{"Ann"});
            EXPECT_TRUE(Checked(dialog, IDC_GROUP_MANDATORY));
            EXPECT_FALSE(Checked(dialog, IDC_GROUP_OPTIONAL));
            EXPECT_FALSE(Checked(dialog, IDC_GROUP_INCLUDE_LIST));
            EXPECT_EQ(DialogItemText(dialog, IDC_GROUP_ADD_REMOVE), "&Add");
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_GROUP_FIND_TIME))) << "the organiser is invited";
            for (int id : {IDOK, IDCANCEL, IDC_GROUP_NOTES, IDC_HELP_BUTTON, IDC_GROUP_ADD_REMOVE,
                           IDC_GROUP_REMOTE_USERS})
                EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, id))) << id;
        })
        .Type(IDC_GROUP_DESCRIPTION, "A description much longer than thirty characters")
        .Inspect("thirty characters typed", [](HWND dialog) {
            // The first 30 characters end exactly after "than", so the field stops taking input at
            // its limit and keeps what was typed before it.
            EXPECT_EQ(DialogItemText(dialog, IDC_GROUP_DESCRIPTION), "A description much longer than");
        })
        .Click(IDC_GROUP_LENGTH)
        .Key(VK_DOWN)
        .Inspect("one quarter hour is the shortest", [](HWND dialog) {
            // The length was already 1, so the down key has nothing to take away; 0 is not
            // reachable this way.
            EXPECT_EQ(SendDlgItemMessage(dialog, IDC_GROUP_LENGTH, DURM_GETVALUE, 0, 0), 1);
        })
        .Click(IDCANCEL);
    EXPECT_EQ(RunDialog(), IDCANCEL);
    EXPECT_SCRIPT_DONE();
}

TEST_F(CreateDialog, WithoutMakerAttendsTheOrganiserIsNotInvited) {
    // The setting has to be written before RunDialog, which constructs and fills the dialog in one
    // go.
    WriteIntegerSetting(kMakerAttendDefault, 0);
    script::ExpectDialog(IDD_CREATE_GROUP_APPOINTMENT)
        .Inspect("nobody invited", [](HWND dialog) { EXPECT_TRUE(ListTexts(dialog, IDC_GROUP_INVITED).empty()); })
        .Click(IDCANCEL);
    EXPECT_EQ(RunDialog(), IDCANCEL);
    EXPECT_SCRIPT_DONE();
}

TEST_F(CreateDialog, AddAppendsEachSelectedMemberOnceAndRemoveTakesTheSelectedLineOut) {
    // The inner lambda takes its own copy of the names. It runs later, inside RunDialog, when the
    // temporary list passed at the call is already gone.
    auto invited = [](const Strings& names) {
        return [names](HWND dialog) { EXPECT_EQ(ListTexts(dialog, IDC_GROUP_INVITED), names); };
    };
    // The members are picked as Dave, Bob, Ann but arrive as Bob, Dave: one Add follows the order
    // of the member list, not of the clicks, and skips Ann, who is invited already. Control keeps
    // the earlier picks selected. Separate additions go to the end, so Carol, added later, stands
    // after Dave. The one button adds or removes according to the list that has the focus, and its
    // caption follows.
    script::ExpectDialog(IDD_CREATE_GROUP_APPOINTMENT)
        .Then(script::SelectItemText(IDC_GROUP_MEMBERS, "Dave"))
        .Then(script::SelectItemText(IDC_GROUP_MEMBERS, "Bob", script::kControl))
        .Then(script::SelectItemText(IDC_GROUP_MEMBERS, "Ann", script::kControl))
        .Inspect("the member list has the focus", [](HWND dialog) {
            EXPECT_EQ(DialogItemText(dialog, IDC_GROUP_ADD_REMOVE), "&Add");
        })
        .Click(IDC_GROUP_ADD_REMOVE)
        .Inspect("in list order, Ann not twice", invited({"Ann", "Bob", "Dave"}))
        .Inspect("the selection is cleared", [](HWND dialog) {
            EXPECT_EQ(SendDlgItemMessage(dialog, IDC_GROUP_MEMBERS, LB_GETSELCOUNT, 0, 0), 0);
        })
        .Then(script::SelectItemText(IDC_GROUP_INVITED, "Bob"))
        .Inspect("the invited list has the focus", [](HWND dialog) {
            EXPECT_EQ(DialogItemText(dialog, IDC_GROUP_ADD_REMOVE), "&Remove");
        })
        .Click(IDC_GROUP_ADD_REMOVE)
        .Inspect("Bob removed", invited({"Ann", "Dave"}))
        .Click(IDC_GROUP_ADD_REMOVE)
        .Inspect("nothing selected: nothing removed", invited({"Ann", "Dave"}))
        .Then(script::DoubleClickItem(IDC_GROUP_MEMBERS, 2))
        .Inspect("a double-click adds Carol", invited({"Ann", "Dave", "Carol"}))
        .Then(script::DoubleClickItem(IDC_GROUP_MEMBERS, 2))
        .Inspect("an invited member is not added again", invited({"Ann", "Dave", "Carol"}))
        .Then(script::DoubleClickItem(IDC_GROUP_INVITED, 0))
        .Inspect("a double-click removes Ann", invited({"Dave", "Carol"}))
        .Click(IDCANCEL);
    EXPECT_EQ(RunDialog(), IDCANCEL);
    EXPECT_SCRIPT_DONE();
}

TEST_F(CreateDialog, TheRadioButtonsShowAndSetTheSelectedInviteesAttendance) {
    // Both buttons are checked so that a state with neither or both of them set fails as well.
    auto shows = [](bool optional) {
        return [optional](HWND dialog) {
            EXPECT_EQ(Checked(dialog, IDC_GROUP_OPTIONAL), optional);
            EXPECT_EQ(Checked(dialog, IDC_GROUP_MANDATORY), !optional);
        };
    };
    // Attendance belongs to the invitee, not to the dialog. The first click on Optional finds no
    // selected line and so leaves Ann mandatory. Bob and Carol are then added by index, and only
    // Bob is made optional while he is selected. Going back over Carol, Bob and Ann shows
    // mandatory, optional, mandatory, so selecting a line loads its own value into the buttons and
    // does not carry over the previous one.
    script::ExpectDialog(IDD_CREATE_GROUP_APPOINTMENT)
        .Click(IDC_GROUP_OPTIONAL)
        .Then(script::SelectItemText(IDC_GROUP_INVITED, "Ann"))
        .Inspect("without a selected line the button changed no one", shows(false))
        .Then(script::DoubleClickItem(IDC_GROUP_MEMBERS, 1))
        .Then(script::DoubleClickItem(IDC_GROUP_MEMBERS, 2))
        .Then(script::SelectItemText(IDC_GROUP_INVITED, "Bob"))
        .Click(IDC_GROUP_OPTIONAL)
        .Then(script::SelectItemText(IDC_GROUP_INVITED, "Carol"))
        .Inspect("Carol is new: mandatory", shows(false))
        .Then(script::SelectItemText(IDC_GROUP_INVITED, "Bob"))
        .Inspect("Bob optional", shows(true))
        .Then(script::SelectItemText(IDC_GROUP_INVITED, "Ann"))
        .Inspect("Ann mandatory", shows(false))
        .Click(IDCANCEL);
    EXPECT_EQ(RunDialog(), IDCANCEL);
    EXPECT_SCRIPT_DONE();
}

TEST_F(CreateDialog, AnotherWorkgroupListsItsMembers) {
    {
        // The braces end the life of this list object before the dialog opens and reads the
        // workgroups itself.
        CWGMEMBERLIST members(Site().c_str(), TRUE);
        ASSERT_TRUE(members.ADDWORKGROUPNAME("Board"));
        // The workgroup must exist before a member can be assigned to it, hence the order and the
        // ASSERT on both steps.
        ASSERT_TRUE(members.ASSIGNMEMBERTOWORKGROUP("Carol", "Board"));
    }
    // The name is also appended to the workgroup names separately; the combo box then shows it
    // after "Sales".
    AppendWorkgroupName("Board");
    script::ExpectDialog(IDD_CREATE_GROUP_APPOINTMENT)
        .Then(script::DropDownPick(IDC_GROUP_WORKGROUPS, "Board"))
        .Inspect("Board's members", [](HWND dialog) {
            EXPECT_EQ(ComboTexts(dialog, IDC_GROUP_WORKGROUPS), (Strings{"Sales", "Board"}));
            EXPECT_EQ(ListTexts(dialog, IDC_GROUP_MEMBERS), Strings{"Carol"});
            // Changing the workgroup replaces the member list only. Those already invited stay, so
            // invitees can be gathered from several workgroups.
            EXPECT_EQ(ListTexts(dialog, IDC_GROUP_INVITED), Strings{"Ann"});
        })
        .Click(IDCANCEL);
    EXPECT_EQ(RunDialog(), IDCANCEL);
    EXPECT_SCRIPT_DONE();
}

TEST_F(CreateDialog, AWorkgroupWithoutMembersClosesTheDialogAtOnce) {
    // With the other names cleared, "Empty" is the only workgroup the dialog can open on. Were
    // "Sales" left in the list, its four members would be found instead.
    ClearWorkgroupNames();
    AppendWorkgroupName("Empty");
    {
        CWGMEMBERLIST members(Site().c_str(), TRUE);
        ASSERT_TRUE(members.ADDWORKGROUPNAME("Empty"));
    }
    // The script has no steps on purpose: the dialog has to close by itself, and it reports
    // IDCANCEL as if the user had cancelled.
    script::ExpectDialog(IDD_CREATE_GROUP_APPOINTMENT);
    EXPECT_EQ(RunDialog(), IDCANCEL);
    EXPECT_SCRIPT_DONE();
    // The dialog closes silently. SetUp clears the recording at its end, so a box found here could
    // only come from this run.
    EXPECT_TRUE(layer::RecordedOf("box").empty());
}

TEST_F(CreateDialog, NotesKeepWhatOkTookAndCancelKeepsTheNotesBefore) {
    // Keeping the bare pointer is enough here because the callers pass string literals, which
    // outlive the script.
    auto notesShow = [](const char* text) {
        return [text](HWND notes) {
            EXPECT_EQ(DialogItemText(notes, IDC_NOTES_TEXT), text);
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(notes, IDC_NOTES_TEXT)));
        };
    };
    // Each click on Notes opens a modal notes dialog within the outer one. The three scripts below
    // are used in the order in which those dialogs open: the first stores "Agenda" with OK, the
    // second types "Lost" but cancels, and the third shows that "Agenda" survived.
    script::ExpectDialog(IDD_CREATE_GROUP_APPOINTMENT)
        .Click(IDC_GROUP_NOTES)
        .Click(IDC_GROUP_NOTES)
        .Click(IDC_GROUP_NOTES)
        .Click(IDCANCEL);
    script::ExpectDialog(IDD_NOTES).Inspect("no notes yet", notesShow("")).Type(IDC_NOTES_TEXT, "Agenda").Click(IDOK);
    script::ExpectDialog(IDD_NOTES).Inspect("the notes", notesShow("Agenda")).Type(IDC_NOTES_TEXT, "Lost").Click(IDCANCEL);
    script::ExpectDialog(IDD_NOTES).Inspect("still the notes", notesShow("Agenda")).Click(IDCANCEL);
    EXPECT_EQ(RunDialog(), IDCANCEL);
    EXPECT_SCRIPT_DONE();
}

TEST_F(CreateDialog, HelpOpensItsContextAndClosingEndsHelp) {
    script::ExpectDialog(IDD_CREATE_GROUP_APPOINTMENT).Click(IDC_HELP_BUTTON).Click(IDCANCEL);
    EXPECT_EQ(RunDialog(), IDCANCEL);
    EXPECT_SCRIPT_DONE();
    const auto help = layer::RecordedOf("help");
    // The size is asserted before the entries are indexed. One event comes from the Help button
    // and the other from closing the dialog.
    ASSERT_EQ(help.size(), 2u);
    EXPECT_EQ(help[0].caption, "CORVAN50.HLP");
    EXPECT_EQ(help[0].flags, HELP_CONTEXT);
    EXPECT_EQ(help[0].value, 6060);
    EXPECT_EQ(help[1].flags, HELP_QUIT);
}

// The colours left of a line's text: its status bitmap, if any, on the window colour.
std::vector<COLORREF> BitmapColours(HWND list, int line) {
    RECT item{};
    SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(&item));
    const layer::Picture picture = layer::WindowPicture(list);
    std::vector<COLORREF> colours;
    // Looks at the ten columns 1 to 10 and collects each distinct colour once, so a plain
    // background gives one entry and a one-coloured picture two.
    for (int y = item.top + 1; y < item.bottom - 1; ++y) {  // inside the focus rectangle
        for (int x = 1; x < 11; ++x) {
            const COLORREF colour = picture.At(x, y);
            if (std::find(colours.begin(), colours.end(), colour) == colours.end()) colours.push_back(colour);
        }
    }
    // Sorting makes the result independent of where a colour is met first. A COLORREF holds red in
    // its lowest byte, so RGB(255, 0, 0) is 0x0000FF and RGB(0, 128, 0) is 0x008000; both come
    // before a white window colour, 0xFFFFFF. Expected lists must be written in that ascending
    // order.
    std::sort(colours.begin(), colours.end());
    return colours;
}

TEST_F(CreateDialog, TheInvitedListShowsACheckMarkForAConfirmedAndACrossForARejectedRequest) {
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    // Adding Bob, Carol and Dave to Ann gives four lines, one for each status tried.
    script::ExpectDialog(IDD_CREATE_GROUP_APPOINTMENT)
        .Then(script::DoubleClickItem(IDC_GROUP_MEMBERS, 1))
        .Then(script::DoubleClickItem(IDC_GROUP_MEMBERS, 2))
        .Then(script::DoubleClickItem(IDC_GROUP_MEMBERS, 3))
        .Inspect("the status pictures", [&](HWND dialog) {
            HWND list = GetDlgItem(dialog, IDC_GROUP_INVITED);
            const DWORD_PTR statuses[] = {kStatusNew, kStatusSeen, kStatusConfirmed, kStatusRejected};
            // The status is put straight into the line's item data, which the list draws from, so
            // no request has to be sent and answered first.
            for (WPARAM line = 0; line < std::size(statuses); ++line)
                SendMessage(list, LB_SETITEMDATA, line, static_cast<LPARAM>(statuses[line]));
            // New item data does not repaint a line by itself. The list is invalidated and then
            // updated at once, so the colours are read from the new drawing.
            InvalidateRect(list, nullptr, TRUE);
            UpdateWindow(list);
            EXPECT_EQ(BitmapColours(list, 0), std::vector<COLORREF>{window}) << "new: none";
            EXPECT_EQ(BitmapColours(list, 1), std::vector<COLORREF>{window}) << "seen: none";
            EXPECT_EQ(BitmapColours(list, 2), (std::vector<COLORREF>{RGB(0, 128, 0), window})) << "a check mark";
            EXPECT_EQ(BitmapColours(list, 3), (std::vector<COLORREF>{RGB(255, 0, 0), window})) << "a red cross";
        })
        .Click(IDCANCEL);
    EXPECT_EQ(RunDialog(), IDCANCEL);
    EXPECT_SCRIPT_DONE();
}

TEST_F(CreateDialog, PictureOfTheFilledDialog) {
    // The script captures this path by reference; it must stay alive until RunDialog has returned.
    const std::string picture = testsupport::PicturePath("create_group_appointment_112.png");
    // Three presses of the up key raise the length from 1 to 4 quarter hours, one hour from 10:00.
    // Carol is selected before Optional is clicked, since the button acts on the selected invitee.
    script::ExpectDialog(IDD_CREATE_GROUP_APPOINTMENT)
        .Type(IDC_GROUP_DESCRIPTION, "Review")
        .Then(script::DropDownPick(IDC_GROUP_START_TIME, "10:00 am"))
        .Click(IDC_GROUP_LENGTH)
        .Key(VK_UP)
        .Key(VK_UP)
        .Key(VK_UP)
        .Then(script::DoubleClickItem(IDC_GROUP_MEMBERS, 1))
        .Then(script::DoubleClickItem(IDC_GROUP_MEMBERS, 2))
        .Then(script::SelectItemText(IDC_GROUP_INVITED, "Carol"))
        .Click(IDC_GROUP_OPTIONAL)
        .Click(IDC_GROUP_INCLUDE_LIST)
        .Inspect("picture", [&](HWND dialog) { EXPECT_TRUE(layer::WriteWindowPicture(dialog, picture)); })
        .Click(IDCANCEL);
    EXPECT_EQ(RunDialog(), IDCANCEL);
    EXPECT_SCRIPT_DONE();
    // The test checks that the picture could be written, not what it shows; the path is printed so
    // that someone can open it.
    std::printf("picture of template 112: %s\n", picture.c_str());
}

}  // namespace
