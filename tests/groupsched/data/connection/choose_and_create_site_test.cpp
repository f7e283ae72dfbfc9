// The directory chooser (GETPATH) and making a new site (CREATENEWWORKGROUP): the chooser's
// status line and modes, the path it hands back, a directory that already holds a site, and the
// administrator password with its confirmation.
#include <cstring>

#include "connection_fixture.h"

namespace {

using namespace testsupport;

// Runs the modal directory chooser and the making of a site against scripted dialogs. A dialog's
// expectation is queued before the call that opens it, because GETPATH and CREATENEWWORKGROUP
// return only after their dialogs have closed; EXPECT_SCRIPT_DONE then checks that the script was
// used up. The path buffer carries data both ways: a directory to start in going in, the chosen
// directory with a separator coming out. Creation goes on from the chooser to the password dialog,
// and the tests then look at the site's files, the boxes and the recorded beeps and help calls.
class ChooseDirectory : public ConnectionTest {};

TEST_F(ChooseDirectory, InASiteOnlyModeOkMovesOnUntilTheDirectoryHoldsASite) {
    std::string site = MakeSite("site", {});
    ASSERT_TRUE(layer::SetCurrentDirectory(root_.string()));
    // An empty path leaves the chooser to start in the current directory, here root_, which
    // contains a site but is not one itself.
    char path[kSitePathBufferSize] = "";
    script::Expectation& chooser = script::ExpectFileDialog(IDD_WORKGROUP_DIRECTORY);
    chooser.caption = "Pick";
    // The first OK has no effect in this mode, so the same dialog is still there for the steps
    // after it: select [site], enter it by double-click, see the status change, and press OK
    // again, which now returns.
    chooser
        .Inspect("not a site",
                 [](HWND dialog) {
                     EXPECT_EQ(ItemText(dialog, IDC_DIRECTORY_STATUS), teamcal::kDirectoryHasNoSiteStatus);
                 })
        .Click(IDOK)
        .Inspect("OK did not end the chooser", [](HWND dialog) { EXPECT_TRUE(IsWindowVisible(dialog)); })
        .Then(script::SelectItemText(lst2, "[site]"))
        .Then(script::DoubleClickControl(lst2))
        .Inspect("a site",
                 [](HWND dialog) {
                     EXPECT_EQ(ItemText(dialog, IDC_DIRECTORY_STATUS), teamcal::kDirectoryHasSiteStatus);
                 })
        .Click(IDOK);
    EXPECT_EQ(GETPATH("Pick", path, TRUE, HWND()), IDOK);
    EXPECT_SCRIPT_DONE();
    EXPECT_STREQ(path, site.c_str()) << "the directory with its separator";
    EXPECT_EQ(layer::RecordedOf("help").back().flags, HELP_QUIT) << "closing ends help";
}

// A double-click in the directory list changes into the directory, as Enter does, whether it lands
// on the directory or below the last one (which it then picks).
TEST_F(ChooseDirectory, ADoubleClickInTheDirectoryListChangesDirectory) {
    struct Case {
        const char* name;
        std::vector<script::Action> actions;
    };
    // The list holds [..], [other] and [site], so index 2 is [site] and all three cases must end
    // in the same directory.
    const Case cases[] = {
        {"on the directory", {script::DoubleClickItem(lst2, 2)}},
        {"below the last directory, with it selected",
         {script::SelectItemText(lst2, "[site]"),
          script::Inspect("the list's middle lies below its items",
                          [](HWND dialog) {
                              HWND list = GetDlgItem(dialog, lst2);
                              RECT client{};
                              RECT last{};
                              GetClientRect(list, &client);
                              SendMessage(list, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&last));
                              // The double-click on the whole control is meant to land below the
                              // items, which holds only if the third item ends at or above the
                              // middle. With rows 16 pixels high it ends at 48, so the list must
                              // be at least 96 pixels high. Without this check a taller font could
                              // turn the case into a plain click on an item.
                              EXPECT_LE(last.bottom, client.bottom / 2);
                          }),
          script::DoubleClickControl(lst2)}},
        {"below the last directory, none selected", {script::DoubleClickControl(lst2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A tree of its own for each case keeps the list at exactly two subdirectories and [..],
        // which the count of 3 below relies on.
        const std::string top = Directory(std::string("top ") + c.name);
        Directory(std::string("top ") + c.name + "/other");
        const std::string site = MakeSite(std::string("top ") + c.name + "/site", {});
        ASSERT_TRUE(layer::SetCurrentDirectory(top));
        char path[kSitePathBufferSize] = "";
        script::Expectation& chooser = script::ExpectFileDialog(IDD_WORKGROUP_DIRECTORY);
        chooser.Inspect("not a site", [](HWND dialog) {
            EXPECT_EQ(ItemText(dialog, IDC_DIRECTORY_STATUS), teamcal::kDirectoryHasNoSiteStatus);
            EXPECT_EQ(SendDlgItemMessage(dialog, lst2, LB_GETCOUNT, 0, 0), 3) << "[..], [other], [site]";
        });
        // The steps run in the order they are added, so the case's actions have to go in here,
        // after the look at the starting directory and before the look at the site.
        for (const script::Action& action : c.actions) chooser.Then(action);
        chooser
            .Inspect("in the site",
                     [&](HWND dialog) {
                         // The current directory comes without a trailing separator, while the
                         // path from MakeSite ends in one. So one is added for this comparison and
                         // cut off for the stc1 text below.
                         EXPECT_EQ(layer::CurrentDirectory() + "/", site);
                         EXPECT_EQ(ItemText(dialog, IDC_DIRECTORY_STATUS), teamcal::kDirectoryHasSiteStatus);
                         EXPECT_EQ(ItemText(dialog, stc1), site.substr(0, site.size() - 1));
                     })
            .Click(IDOK);
        EXPECT_EQ(GETPATH("Pick", path, TRUE, HWND()), IDOK);
        EXPECT_SCRIPT_DONE();
        EXPECT_STREQ(path, site.c_str());
    }
}

TEST_F(ChooseDirectory, AnyDirectoryWillDoInTheOtherModeAndCancelKeepsThePath) {
    std::string empty = Directory("empty");
    char path[kSitePathBufferSize] = {};
    // No current directory is set in this test, so the chooser must start from the path passed in.
    // Cancel leaves that text untouched, without a separator; OK rewrites it with one.
    std::strcpy(path, empty.c_str());
    script::ExpectFileDialog(IDD_WORKGROUP_DIRECTORY).Click(IDCANCEL);
    EXPECT_EQ(GETPATH("Pick", path, FALSE, HWND()), IDCANCEL);
    EXPECT_STREQ(path, empty.c_str());
    script::ExpectFileDialog(IDD_WORKGROUP_DIRECTORY).Click(IDOK);
    EXPECT_EQ(GETPATH("Pick", path, FALSE, HWND()), IDOK);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(std::string(path), empty + "/");
}

TEST_F(ChooseDirectory, ADirectoryTooLongForThePathTextCannotBeChosen) {
    // Two names that bring the path to 256 characters, however long the temporary directory's path.
    const std::size_t names = 256 - root_.string().size() - 2;
    std::string deep = Directory(std::string(names / 2, 'a') + "/" + std::string(names - names / 2, 'b'));
    ASSERT_GE(deep.size(), 255u);
    // Leaves room in the buffer for the copied path, a separator and the terminating null.
    ASSERT_LT(deep.size(), static_cast<std::size_t>(kSitePathBufferSize) - 1);
    char path[kSitePathBufferSize] = {};
    std::strcpy(path, deep.c_str());
    // The mode below is FALSE, in which a directory without a site would do, so the length alone
    // explains why OK is refused. Cancel is then needed to let GETPATH return.
    script::ExpectFileDialog(IDD_WORKGROUP_DIRECTORY)
        .Inspect("too long",
                 [](HWND dialog) {
                     EXPECT_EQ(ItemText(dialog, IDC_DIRECTORY_STATUS), teamcal::kDirectoryTooLongStatus);
                 })
        .Click(IDOK)
        .Inspect("still open", [](HWND dialog) { EXPECT_TRUE(IsWindowVisible(dialog)); })
        .Click(IDCANCEL);
    EXPECT_EQ(GETPATH("Pick", path, FALSE, HWND()), IDCANCEL);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(std::string(path), deep);
}

TEST_F(ChooseDirectory, TheUnusedExportsDoNothing) {
    EXPECT_EQ(CONNECTTOWORKGROUP(), 0);
    EXPECT_EQ(ENUMWORKGROUPS(), 0);
}

class CreateSite : public ConnectionTest {};

// The administrator password and its confirmation as typed.
struct PasswordCase {
    const char* password;
    const char* confirmation;
    bool accepted;
};

TEST_F(CreateSite, TheConfirmationMustMatchThePasswordWithoutRegardToCase) {
    // The second pair agrees in its first six characters and differs only by the extra one, so a
    // comparison cut to the password's length would wrongly pass it. Two empty texts count as a
    // match.
    const PasswordCase cases[] = {
        {"Secret", "sECRET", true},
        {"Secret", "Secrets", false},
        {"", "", true},
    };
    int made = 0;
    for (const PasswordCase& c : cases) {
        SCOPED_TRACE(std::string(c.password) + " / " + c.confirmation);
        // A fresh directory per case (new0, new1, new2), since an accepted case leaves a site
        // behind and a second creation there would be refused.
        std::string directory = Directory("new" + std::to_string(made++));
        char path[kSitePathBufferSize] = {};
        std::strcpy(path, directory.c_str());
        script::Expectation& chooser = script::ExpectFileDialog(IDD_WORKGROUP_DIRECTORY);
        chooser.caption = teamcal::kCreateGroupFilesTitle;
        chooser.Click(IDOK);
        script::Expectation& password = script::ExpectDialog(IDD_ADMIN_PASSWORD);
        password
            .Inspect("limited to 15 characters",
                     [](HWND dialog) {
                         EXPECT_EQ(SendDlgItemMessage(dialog, IDC_ADMIN_PASSWORD, EM_GETLIMITTEXT, 0, 0), 15);
                         EXPECT_EQ(SendDlgItemMessage(dialog, IDC_ADMIN_CONFIRM, EM_GETLIMITTEXT, 0, 0), 15);
                     })
            .Type(IDC_ADMIN_PASSWORD, c.password)
            .Type(IDC_ADMIN_CONFIRM, c.confirmation)
            .Click(IDOK);
        // On a mismatch, OK brings up the box while the password dialog stays open beneath it. The
        // steps added here run after the box is answered, and Cancel ends the dialog.
        if (!c.accepted) {
            password.Inspect("still open", [](HWND dialog) { EXPECT_TRUE(IsWindowVisible(dialog)); })
                .Click(IDCANCEL);
            ExpectBoxOk(teamcal::kConfirmationDiffersString.text).caption =
                teamcal::kPasswordValidationErrorString.text;
        }
        // Drops what earlier cases recorded, so that the first beep found below belongs to this
        // call.
        layer::ClearRecording();
        EXPECT_EQ(CREATENEWWORKGROUP(HWND(), path), c.accepted ? TRUE : FALSE);
        EXPECT_SCRIPT_DONE();
        // The chooser has already written its result back by the time the password is refused, so
        // the separator is there in either outcome.
        EXPECT_EQ(std::string(path), directory + "/");
        EXPECT_EQ(WORKGROUPEXISTS(path), c.accepted ? TRUE : FALSE);
        if (!c.accepted) {
            EXPECT_EQ(layer::RecordedOf("beep").at(0).flags, MB_ICONEXCLAMATION);
            continue;
        }
        char stored[256] = {};
        GetPrivateProfileString("WORKGROUP", "PASSWORD", "<none>", stored, sizeof stored,
                                (directory + "/WGSTATUS.FIL").c_str());
        if (c.password[0] == '\0') {
            EXPECT_STREQ(stored, "") << "no administrator password";
        } else {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test.
            EXPECT_EQ(std::string(stored).rfind("$pbkdf2$", 0), 0u) << "the administrator password is kept hashed";
            // Checks with the confirmation's spelling: the site was made with "Secret" and must
            // accept "sECRET", so case is ignored after hashing too.
            EXPECT_TRUE(VERIFYWORKGROUPPASSWORD(path, c.confirmation));
        }
    }
}

TEST_F(CreateSite, ADirectoryThatHoldsASiteIsRefusedWithoutAskingForAPassword) {
    std::string site = MakeSite("site", {});
    char path[kSitePathBufferSize] = {};
    std::strcpy(path, site.c_str());
    // The script goes straight from the chooser to the box, with no password dialog between them.
    script::ExpectFileDialog(IDD_WORKGROUP_DIRECTORY).Click(IDOK);
    ExpectBoxOk(teamcal::kSiteAlreadyExistsString.text);
    EXPECT_EQ(CREATENEWWORKGROUP(HWND(), path), FALSE);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(layer::RecordedOf("box").at(0).flags & MB_ICONMASK, MB_ICONSTOP);
    // "admin" is the password MakeSite gave the site, so a file rewritten by the refused creation
    // would show here.
    EXPECT_TRUE(VERIFYWORKGROUPPASSWORD(site.c_str(), "admin")) << "the site is left as it was";
}

TEST_F(CreateSite, CancelInTheChooserMakesNothing) {
    std::string directory = Directory("new");
    char path[kSitePathBufferSize] = {};
    std::strcpy(path, directory.c_str());
    script::ExpectFileDialog(IDD_WORKGROUP_DIRECTORY).Click(IDCANCEL);
    EXPECT_EQ(CREATENEWWORKGROUP(HWND(), path), FALSE);
    EXPECT_SCRIPT_DONE();
    // The cancelled chooser left path without a separator, so the site path is built from the
    // directory instead.
    EXPECT_FALSE(WORKGROUPEXISTS((directory + "/").c_str()));
}

TEST_F(CreateSite, HelpOpensTheAdministratorPasswordContext) {
    script::ExpectFileDialog(IDD_WORKGROUP_DIRECTORY).Click(IDOK);
    script::ExpectDialog(IDD_ADMIN_PASSWORD).Click(IDC_CONNECTION_HELP).Click(IDCANCEL);
    char path[kSitePathBufferSize] = {};
    std::strcpy(path, Directory("new").c_str());
    layer::ClearRecording();
    EXPECT_EQ(CREATENEWWORKGROUP(HWND(), path), FALSE);
    EXPECT_SCRIPT_DONE();
    // The recording was cleared just before the call, so the order is exact: the chooser closes
    // and quits help before the password dialog opens, then the Help button and the closing of
    // that dialog follow.
    std::vector<layer::RecordedEvent> help = layer::RecordedOf("help");
    ASSERT_EQ(help.size(), 3u) << "the chooser's quit, then the dialog's context and quit";
    EXPECT_EQ(help[0].flags, HELP_QUIT);
    EXPECT_EQ(help[1].flags, HELP_CONTEXT);
    EXPECT_EQ(help[1].value, 7070);
    EXPECT_EQ(help[2].flags, HELP_QUIT);
}

}  // namespace
