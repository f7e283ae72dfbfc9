// Group Scheduling Preferences on a real site: it opens with the settings and no password shown,
// greys the days while past due requests are kept, writes every setting at OK and reads them back,
// gives the user's record and his resources (not another's) the passwords, sets the poll interval
// again, keeps an untouched password, and saves nothing when the host refuses, when the site is
// busy and the user gives up, or on Cancel.
#include <gtest/gtest.h>

#include <string>

#include "byte_holder.h"
#include "groupsched/data/filelayer/lock_file.h"
#include "groupsched/data/settings/access_passwords.h"
#include "groupsched/data/settings/group_settings.h"
#include "groupsched/module/network_update/poll_timer.h"
#include "groupsched/module/preferences/preferences_dlg.h"
#include "groupsched/module/preferences/preferences_resources.h"
#include "host/host_controls.h"
#include "host/kvhost.h"
#include "preferences_site.h"
#include "script_checks.h"
#include "test_pictures.h"
#include "win/gdi_screen.h"
#include "win/scripted_user.h"
#include "window_texts.h"

namespace {

using namespace testsupport;
namespace script = layer::script;

// Drives the preferences dialog with queued clicks and keys, then checks what reached the
// settings, the member records and the running poll interval. The helpers read and write the
// settings directly, without the dialog, so a test can compare the state before and after it. The
// fixture stores a known starting state, and a test queues its script before Run shows the dialog.
// A save that is refused or given up is checked by finding that starting state unchanged.
struct Passwords {
    std::string viewOnly, readOnly, fullAccess;
    bool operator==(const Passwords&) const = default;
};

Passwords StoredPasswords() {
    char view[kAccessPasswordSize] = {}, read[kAccessPasswordSize] = {}, full[kAccessPasswordSize] = {};
    LoadAccessPasswords(view, read, full, nullptr);
    return {view, read, full};
}

// The settings the dialog writes, as read back.
struct Choices {
    bool notifyOfChanges, notifyOfRequest, makerAttends, purge;
    int interval, days;
    bool operator==(const Choices&) const = default;
};

// The numeric flags are compared with 0 first, so that the defaulted equality of Choices sees
// plain true or false whatever nonzero value a getter returns.
Choices StoredChoices() {
    BOOL purge = FALSE;
    int days = 0;
    GetOutboxPurge(&purge, &days);
    return {GetNotifyOfChanges() != 0, GetNotifyOfRequest() != 0, GetMakerAttendDefault() != 0, purge != 0,
            GetNetworkInterval(), days};
}

// The notice of changes is saved in the same call as the passwords, which is why both structs are
// needed here. If that save fails, the function returns before the other settings are written.
void StoreChoices(const Passwords& p, const Choices& c) {
    ASSERT_TRUE(SaveAccessPasswords(p.viewOnly.c_str(), p.readOnly.c_str(), p.fullAccess.c_str(), c.notifyOfChanges));
    SetNotifyOfRequest(c.notifyOfRequest);
    SetMakerAttendDefault(c.makerAttends);
    SetOutboxPurge(c.purge, c.days);
    SetNetworkInterval(c.interval);
}

int DurationOf(HWND dialog, int id) { return static_cast<int>(SendDlgItemMessage(dialog, id, DURM_GETVALUE, 0, 0)); }
bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != 0; }

// Whether the member record holds just these passwords: each level takes its own, and a level
// whose password is "" has none.
bool Verifies(const WGMEMBER& member, const Passwords& p) {
    // The level constants index this array, so its order must follow theirs. For {"", "READ",
    // "NEW"} the view-only level must have no password at all, while the other two must verify
    // their texts.
    const std::string* texts[] = {&p.viewOnly, &p.readOnly, &p.fullAccess};
    for (int level = kViewOnlyLevel; level <= kFullAccessLevel; ++level) {
        const char* text = texts[level]->c_str();
        const bool held = text[0] == '\0' ? !MemberHasPassword(&member, level)
                                           : VerifyMemberPassword(&member, level, text) != FALSE;
        if (!held) return false;
    }
    return true;
}

// Every flag starts on, so one click in a script turns its box off, and a write that did not
// happen shows up as a flag still true.
const Passwords kEarlier{"LOOK", "READ", "FULL"};
const Choices kEarlierChoices{true, true, true, true, 10, 7};

class PreferencesDialog : public PreferencesSite {
protected:
    // The site must exist and anna be set up before her settings are stored. The running poll
    // interval is set apart from the stored one, to the same 10, so tests can tell whether either
    // moved.
    void SetUp() override {
        PreferencesSite::SetUp();
        StoreChoices(kEarlier, kEarlierChoices);
        teamcal::SetPollInterval(10);
    }
    // Puts back the host's answer that one test sets to 0; it outlives the fixture, and later
    // saves would be refused.
    void TearDown() override { kvhost_set_settings_save_answer(1); }
    // The script has to be queued before this call, since DoModal returns only when the dialog
    // closes. Steps left over fail the test.
    static void Run() {
        CPreferencesDlg dialog(nullptr);
        dialog.DoModal();
        EXPECT_SCRIPT_DONE();
    }
};

TEST_F(PreferencesDialog, OpensWithTheSettingsAndNoPasswordAndGreysTheDaysWhileRequestsAreKept) {
    // These values all differ from the fixture's, so the dialog can show them only by reading the
    // settings now stored.
    StoreChoices(kEarlier, {false, false, false, false, 25, 12});
    script::ExpectDialog(IDD_PREFERENCES)
        .Inspect("the settings shown", [](HWND dialog) {
            EXPECT_EQ(Caption(dialog), "Group Scheduling Preferences");
            for (int id : {IDC_PREF_VIEW_ONLY, IDC_PREF_READ_ONLY, IDC_PREF_FULL_ACCESS}) {
                EXPECT_EQ(ItemText(dialog, id), "") << "a stored password is never shown";
                EXPECT_NE(GetWindowLong(GetDlgItem(dialog, id), GWL_STYLE) & ES_PASSWORD, 0);
            }
            EXPECT_FALSE(Checked(dialog, IDC_PREF_NOTIFY_CHANGES));
            EXPECT_FALSE(Checked(dialog, IDC_PREF_NOTIFY_REQUESTS));
            EXPECT_FALSE(Checked(dialog, IDC_PREF_MAKER_ATTENDS));
            EXPECT_FALSE(Checked(dialog, IDC_PREF_PURGE_OUTBOX));
            EXPECT_EQ(DurationOf(dialog, IDC_PREF_INTERVAL), 25);
            EXPECT_EQ(DurationOf(dialog, IDC_PREF_PURGE_DAYS), 12);
            EXPECT_EQ(ItemText(dialog, IDC_PREF_PURGE_DAYS), "12") << "days counted, not hours";
            EXPECT_FALSE(Enabled(dialog, IDC_PREF_PURGE_DAYS));
            EXPECT_FALSE(Enabled(dialog, IDC_PREF_PURGE_DAYS_LABEL));
        })
        .Click(IDC_PREF_PURGE_OUTBOX)
        .Inspect("deleting past due requests enables the days", [](HWND dialog) {
            EXPECT_TRUE(Enabled(dialog, IDC_PREF_PURGE_DAYS));
            EXPECT_TRUE(Enabled(dialog, IDC_PREF_PURGE_DAYS_LABEL));
            EXPECT_TRUE(layer::WriteWindowPicture(dialog, testsupport::PicturePath("preferences_dialog.png")));
        })
        .Click(IDCANCEL);
    Run();
    // The script ticked the purge box before Cancel, so there was a change to discard; purge must
    // still read false.
    EXPECT_EQ(StoredChoices(), (Choices{false, false, false, false, 25, 12})) << "Cancel writes nothing";
}

TEST_F(PreferencesDialog, OkWritesEveryChoiceAndThePasswordsToTheSettingsTheRecordAndHerResources) {
    const Passwords typed{"V1", "R2", "F3"};
    // The days are stepped down before the purge box is cleared, because clearing it disables that
    // field. The passwords are typed in small letters to show that capitals are what gets stored.
    script::ExpectDialog(IDD_PREFERENCES)
        .Type(IDC_PREF_VIEW_ONLY, "v1")
        .Type(IDC_PREF_READ_ONLY, "r2")
        .Type(IDC_PREF_FULL_ACCESS, "f3")
        .Inspect("the passwords turn to capitals",
                 [](HWND dialog) { EXPECT_EQ(ItemText(dialog, IDC_PREF_FULL_ACCESS), "F3"); })
        .Click(IDC_PREF_NOTIFY_CHANGES)
        .Click(IDC_PREF_NOTIFY_REQUESTS)
        .Click(IDC_PREF_MAKER_ATTENDS)
        .Click(IDC_PREF_INTERVAL)
        .Key(VK_UP)
        .Key(VK_UP)
        .Click(IDC_PREF_PURGE_DAYS)
        .Key(VK_DOWN)
        .Click(IDC_PREF_PURGE_OUTBOX)
        .Inspect("the days greyed", [](HWND dialog) { EXPECT_FALSE(Enabled(dialog, IDC_PREF_PURGE_DAYS)); })
        .Click(IDOK);
    Run();
    EXPECT_EQ(StoredPasswords(), typed);
    // Each of the four boxes began ticked and was clicked once. The interval went from 10 up two
    // steps to 12, and the days from 7 down one to 6, written although the field was disabled by
    // then.
    EXPECT_EQ(StoredChoices(), (Choices{false, false, false, false, 12, 6})) << "the shown days are written";
    EXPECT_EQ(teamcal::PollInterval(), 12);
    EXPECT_TRUE(Verifies(Member(kAnna), typed));
    EXPECT_TRUE(Verifies(Member("Projector"), typed)) << "her resource";
    EXPECT_TRUE(Verifies(Member("Van"), {"", "", ""})) << "bert's resource keeps no password";
    EXPECT_TRUE(teamcal::LoginPasswordMatches(Member(kAnna), kAnnaLogin)) << "the log-in password is kept";
}

TEST_F(PreferencesDialog, AnUntouchedPasswordIsKeptAndAnEmptiedOneIsRemoved) {
    // Typing "x" and deleting it leaves the view-only field empty but edited, unlike the read-only
    // field, which is empty because nobody touched it. The first must remove LOOK, the second must
    // keep READ.
    script::ExpectDialog(IDD_PREFERENCES)
        .Type(IDC_PREF_FULL_ACCESS, "new")
        .Type(IDC_PREF_VIEW_ONLY, "x")
        .Click(IDC_PREF_VIEW_ONLY)
        .Key(VK_BACK)
        .Click(IDOK);
    Run();
    const Passwords expected{"", "READ", "NEW"};
    EXPECT_EQ(StoredPasswords(), expected);
    // The record held no access passwords before, as the fixture stores them in the settings
    // alone. READ must therefore reach it from the settings, though it was not typed.
    EXPECT_TRUE(Verifies(Member(kAnna), expected));
}

TEST_F(PreferencesDialog, WhenTheHostRefusesTheSaveOkDoesNothingAndCancelLeaves) {
    // With this answer OK leaves the dialog open, so the script needs its own Cancel to let
    // DoModal return.
    kvhost_set_settings_save_answer(0);
    script::ExpectDialog(IDD_PREFERENCES)
        .Type(IDC_PREF_FULL_ACCESS, "other")
        .Click(IDC_PREF_NOTIFY_REQUESTS)
        .Click(IDOK)
        .Inspect("still open", [](HWND dialog) { EXPECT_TRUE(IsWindowVisible(dialog)); })
        .Click(IDCANCEL);
    Run();
    EXPECT_EQ(StoredPasswords(), kEarlier);
    EXPECT_EQ(StoredChoices(), kEarlierChoices);
    // Empty texts stand for the state the fixture left: the record never received LOOK, READ or
    // FULL, so finding none of them shows that no save took place.
    EXPECT_TRUE(Verifies(Member(kAnna), {"", "", ""})) << "the record is untouched";
}

TEST_F(PreferencesDialog, WithTheSiteBusyAndTheRetryCancelledNothingIsSavedAndTheDialogCloses) {
    // The holder has to stay in scope until Run returns, or the site would be free when OK tries
    // to save.
    ByteHolder other(site_.Site(), kSiteLockByte);
    ASSERT_TRUE(other.Held());
    script::ExpectDialog(IDD_PREFERENCES)
        .Type(IDC_PREF_FULL_ACCESS, "other")
        .Click(IDC_PREF_NOTIFY_REQUESTS)
        .Click(IDC_PREF_INTERVAL)
        .Key(VK_UP)
        .Click(IDOK);
    // Cancel here answers the busy box, not the dialog. The script has no further click, so the
    // dialog must close by itself after the retry is given up.
    script::ExpectBox("The save network options operation could not be completed because the workgroup files are "
                      "currently in use.")
        .Then(script::Answer(IDCANCEL));
    Run();
    EXPECT_EQ(StoredPasswords(), kEarlier);
    EXPECT_EQ(StoredChoices(), kEarlierChoices) << "also the choices kept on this machine";
    // One key up made the field 11; both the stored and the running interval must stay at 10.
    EXPECT_EQ(teamcal::PollInterval(), 10);
}

}  // namespace
