// Find Time: the free start times found in the invitees' published and recurring schedules (one
// or several invitees, private entries and entries the host marked left out, remote users
// skipped), the dialog's fields and range, its hand-back to Create Group Appointment, and a site
// busy in another process.
#include <string>
#include <vector>

#include "byte_holder.h"
#include "create_dialog_fixture.h"
#include "groupsched/data/appointments/recurring_appointments.h"
#include "groupsched/data/filelayer/lock_file.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/site/site_lock.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/group_appointment/find_time_dlg.h"
#include "host/host_controls.h"
#include "host/host_records.h"

namespace {

using namespace testsupport;
using Strings = std::vector<std::string>;

// Fills the site with one day of known busy times, so that each expected free start can be worked
// out by hand from the slots. Ann gets no entries and serves as the invitee who is free all day.
class FindTime : public CreateDialogSite {
protected:
    void SetUp() override {
        CreateDialogSite::SetUp();
        // Slots are quarter hours: 36 with length 4 covers 36 to 39, which is 9:00 to 10:00.
        // Carol's single slot 32 is 8:00 to 8:15.
        Publish("Bob", 36, 4);
        Publish("Carol", 32, 1);
        // Dave's three entries must take no time on the review day: one is private, one is marked
        // through its last field, and one lies on the following day.
        Publish("Dave", 40, 1, kPrivateAppointmentBit);
        Publish("Dave", 41, 1, 0, 1);
        Publish("Dave", 20, 4, 0, 0, kReviewDay + 1);
        TAGRECURAPPOINTSTRUCT daily{};
        SetField(daily.description, "Stand-up");
        // The series starts a week before the review day, so the search has to work out the
        // repetition; comparing the first day alone would miss it.
        daily.firstDay = kReviewDay - 7;
        daily.startSlot = 40;
        daily.repeatKind = RECUR_DAILY;
        daily.interval = 1;
        daily.length = 4;
        daily.noteId = kNoSiteNote;
        daily.id = 5;
        // Eve is not added as a user of the site. Her recurring entry under that name is enough
        // for the search to count her as busy.
        WGRECURRINGAPPT recurring(daily, "Eve");
        ASSERT_TRUE(SaveRecurringAppt(Site().c_str(), &recurring));
        ann_->Activate();
    }

    // The defaults describe an ordinary entry on the review day, so a call spells out only what
    // makes its entry different. It returns void because ASSERT_TRUE can be used only in such
    // functions.
    static void Publish(const char* member, int start, int length, SHORT kind = 0, BYTE carried88 = 0,
                        LONG day = kReviewDay) {
        WGAPPOINTMENT appointment;
        SetField(appointment.member, member);
        SetField(appointment.description, "Busy");
        appointment.date = day;
        appointment.startSlot = static_cast<SHORT>(start);
        appointment.length = static_cast<SHORT>(length);
        appointment.kind = kind;
        appointment.carried88 = carried88;
        ASSERT_TRUE(SaveWorkgroupAppointment(0, &appointment));
    }
};

// Copies the array into a vector, which the test macros can compare and print.
std::vector<WORD> Starts(const CWordArray& results) {
    std::vector<WORD> starts;
    for (int i = 0; i < results.GetSize(); ++i) starts.push_back(results[i]);
    return starts;
}

// Bob is busy 36-39, Carol at 32, Dave privately at 40 and at 41 in an entry the host marked,
// and on the next day at 20-23; Eve has a daily meeting at 40-43. The range 32-44 includes 44.
TEST_F(FindTime, TheSearchFindsTheStartsEveryMemberInviteeIsFreeFor) {
    struct Case {
        const char* name;
        Strings members;
        int length;
        std::vector<WORD> starts;
    };
    // A start s with length n needs slots s to s + n - 1 free and inside 32 to 44. For an hour the
    // last start is 41, using 41 to 44. Bob's 36 to 39 rule out 33 to 39, leaving 32, 40 and 41.
    // For everyone with length 2, only 33, 34, 35 and 44 are free of entries; 33 and 34 have a
    // free neighbour, while 44 would need 45.
    const Case cases[] = {
        {"Bob, an hour", {"Bob"}, 4, {32, 40, 41}},
        {"Bob and Carol", {"Bob", "Carol"}, 4, {40, 41}},
        {"Dave's private and marked entries and other day take no time", {"Bob", "Dave"}, 4, {32, 40, 41}},
        {"Eve's recurring meeting counts", {"Bob", "Eve"}, 4, {32}},
        {"nobody busy: every start that fits", {"Ann"}, 8, {32, 33, 34, 35, 36, 37}},
        {"length 0 counts as one slot", {"Bob", "Carol"}, 0, {33, 34, 35, 40, 41, 42, 43, 44}},
        {"everyone", {"Ann", "Bob", "Carol", "Dave", "Eve"}, 2, {33, 34}},
    };
    for (const Case& c : cases) {
        CFindTimeDlg find(kReviewDay, 4, nullptr);
        for (const std::string& member : c.members) find.AddFindTimeInvitee(member.c_str(), kInviteeMember, 0, nullptr);
        // The remote user shares Bob's name to show that the kind decides: in Ann's case the
        // starts 36 and 37 are still found, though the member Bob is busy then.
        find.AddFindTimeInvitee("Bob", kInviteeRemote, 0, "bob@elsewhere");  // a remote user counts as free
        CWordArray results;
        // The return value is the number of starts, which the array then lists in ascending order.
        EXPECT_EQ(find.FindFreeTime(kReviewDay, static_cast<SHORT>(c.length), 32, 44, &results),
                  static_cast<SHORT>(c.starts.size()))
            << c.name;
        EXPECT_EQ(Starts(results), c.starts) << c.name;
    }
}

// The organiser invites Bob, opens Find Time, narrows the range to 8:00 to 11:00, asks for an
// hour and takes the second result: the dialog gets its start time and length.
TEST_F(FindTime, TheChosenResultGoesBackToCreateGroupAppointment) {
    // Find Time is opened twice, and its two scripts below are used in that order. The first hands
    // back slot 40 and length 4; the second searches again and selects a result but cancels, so
    // 10:00 am must still stand.
    script::ExpectDialog(IDD_CREATE_GROUP_APPOINTMENT)
        .Inspect("Find Time with the organiser invited",
                 [](HWND dialog) { EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_GROUP_FIND_TIME))); })
        .Then(script::SelectItemText(IDC_GROUP_MEMBERS, "Bob"))
        .Click(IDC_GROUP_ADD_REMOVE)
        .Click(IDC_GROUP_FIND_TIME)
        .Inspect("the time found",
                 [](HWND dialog) {
                     EXPECT_EQ(DialogItemText(dialog, IDC_GROUP_START_TIME), "10:00 am");
                     EXPECT_EQ(SendDlgItemMessage(dialog, IDC_GROUP_LENGTH, DURM_GETVALUE, 0, 0), 4);
                     EXPECT_EQ(DialogItemText(dialog, IDC_GROUP_DATE), "03-14-2025");
                 })
        .Click(IDC_GROUP_FIND_TIME)
        .Inspect("Cancel changed nothing",
                 [](HWND dialog) { EXPECT_EQ(DialogItemText(dialog, IDC_GROUP_START_TIME), "10:00 am"); })
        .Click(IDCANCEL);
    script::ExpectDialog(IDD_FIND_TIME)
        .Inspect("the fields as opened",
                 [](HWND find) {
                     char caption[32] = {};
                     GetWindowText(find, caption, sizeof caption);
                     EXPECT_STREQ(caption, "Find Time");
                     EXPECT_EQ(DialogItemText(find, IDC_FIND_DATE), "03-14-2025");
                     // The length is taken over from the create dialog, which still has its
                     // initial quarter hour.
                     EXPECT_EQ(SendDlgItemMessage(find, IDC_FIND_LENGTH, DURM_GETVALUE, 0, 0), 1);
                     EXPECT_EQ(DialogItemText(find, IDC_FIND_START), "6:00 am");
                     EXPECT_EQ(DialogItemText(find, IDC_FIND_END), "6:00 pm");
                     EXPECT_TRUE(Checked(find, IDC_FIND_LIMIT));
                     EXPECT_TRUE(IsWindowVisible(GetDlgItem(find, IDC_FIND_START)));
                     EXPECT_TRUE(IsWindowEnabled(GetDlgItem(find, IDC_FIND_END_LABEL)));
                     EXPECT_TRUE(ListTexts(find, IDC_FIND_RESULTS).empty());
                 })
        .Click(IDC_FIND_LIMIT)
        .Inspect("no range",
                 [](HWND find) {
                     // Without the limit the two time boxes are hidden, while their labels stay in
                     // place and are only disabled.
                     EXPECT_FALSE(IsWindowVisible(GetDlgItem(find, IDC_FIND_START)));
                     EXPECT_FALSE(IsWindowVisible(GetDlgItem(find, IDC_FIND_END)));
                     EXPECT_FALSE(IsWindowEnabled(GetDlgItem(find, IDC_FIND_START_LABEL)));
                     EXPECT_FALSE(IsWindowEnabled(GetDlgItem(find, IDC_FIND_END_LABEL)));
                 })
        .Click(IDC_FIND_LIMIT)
        .Then(script::DropDownPick(IDC_FIND_START, "8:00 am"))
        .Then(script::DropDownPick(IDC_FIND_END, "11:00 am"))
        .Click(IDC_FIND_LENGTH)
        .Key(VK_UP)
        .Key(VK_UP)
        .Key(VK_UP)
        .Click(IDC_FIND_SEARCH)
        .Inspect("every result listed, the first selected",
                 [](HWND find) {
                     // Ann is free and Bob is busy from 9:00 to 10:00, which leaves slots 32, 40
                     // and 41. The last one runs to 11:15 because the chosen end, 11:00, names a
                     // slot that may itself be used.
                     EXPECT_EQ(ListTexts(find, IDC_FIND_RESULTS),
                               (Strings{"8:00am to 9:00am", "10:00am to 11:00am", "10:15am to 11:15am"}));
                     EXPECT_EQ(SendDlgItemMessage(find, IDC_FIND_RESULTS, LB_GETCURSEL, 0, 0), 0);
                     // The search moves the focus to the results, so the arrow keys can choose one
                     // right away.
                     EXPECT_EQ(GetFocus(), GetDlgItem(find, IDC_FIND_RESULTS));
                 })
        .Then(script::SelectItem(IDC_FIND_RESULTS, 1))
        .Click(IDOK);
    script::ExpectDialog(IDD_FIND_TIME).Click(IDC_FIND_SEARCH).Then(script::SelectItem(IDC_FIND_RESULTS, 0)).Click(IDCANCEL);
    EXPECT_EQ(RunDialog(), IDCANCEL);
    EXPECT_SCRIPT_DONE();
}

TEST_F(FindTime, TheButtonIsEnabledOnlyWhileSomeoneIsInvited) {
    auto findTimeEnabled = [](bool enabled) {
        // IsWindowEnabled gives a BOOL; comparing it with 0 turns it into a bool that can be
        // matched with the expected value.
        return [enabled](HWND dialog) { EXPECT_EQ(IsWindowEnabled(GetDlgItem(dialog, IDC_GROUP_FIND_TIME)) != 0, enabled); };
    };
    // Double-clicking Ann, the only invitee, empties the list and must disable the button; adding
    // Carol must enable it again without reopening the dialog.
    script::ExpectDialog(IDD_CREATE_GROUP_APPOINTMENT)
        .Then(script::SelectItem(IDC_GROUP_INVITED, 0))
        .Then(script::DoubleClickItem(IDC_GROUP_INVITED, 0))
        .Inspect("nobody invited", findTimeEnabled(false))
        .Then(script::SelectItemText(IDC_GROUP_MEMBERS, "Carol"))
        .Click(IDC_GROUP_ADD_REMOVE)
        .Inspect("Carol invited", findTimeEnabled(true))
        .Click(IDCANCEL);
    EXPECT_EQ(RunDialog(), IDCANCEL);
    EXPECT_SCRIPT_DONE();
}

// Another process holds the site lock: the search's box names it, and after Cancel the results
// stay empty.
TEST_F(FindTime, ABusySiteGivesNoResults) {
    // The lock is taken before the search and kept until the test ends. The ASSERT matters because
    // without the lock the search would simply succeed.
    ByteHolder holder(Site(), kSiteLockByte);
    ASSERT_TRUE(holder.Held());
    // The dialog is run directly, without the create dialog around it, so its chosen slot can be
    // read afterwards.
    CFindTimeDlg find(kReviewDay, 4, nullptr);
    find.AddFindTimeInvitee("Bob", kInviteeMember, 0, nullptr);
    script::ExpectDialog(IDD_FIND_TIME)
        .Click(IDC_FIND_SEARCH)
        .Inspect("no results", [](HWND window) { EXPECT_TRUE(ListTexts(window, IDC_FIND_RESULTS).empty()); })
        .Click(IDOK);
    // Only the fixed beginning of the message is matched. Cancel gives up the search instead of
    // trying it again.
    script::ExpectBoxContaining("The search operation could not be completed").Then(script::Answer(IDCANCEL));
    EXPECT_EQ(find.DoModal(), IDOK);
    EXPECT_SCRIPT_DONE();
    // OK closes the dialog even when there is nothing to choose, so a caller has to look at the
    // chosen slot and not only at IDOK.
    EXPECT_EQ(find.ChosenSlot(), CFindTimeDlg::kNoSlot);
    // The failed attempt must leave no level of the site lock counted in this process.
    EXPECT_EQ(teamcal::SiteLockDepth(), 0);
}

}  // namespace
