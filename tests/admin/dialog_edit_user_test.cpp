// Edit User and Add User on a real site: the fields into the member record, the password and its
// confirmation (stored passwords are never shown; empty fields keep them), the document's
// refusals, and the warning when a renamed user owns resources.
#include <cstring>

#include "admin/dialogs/edit_user_dlg.h"
#include "admin/dialogs/owner_warning.h"
#include "dialog_fixture.h"
#include "groupsched/data/members/member_passwords.h"
#include "test_pictures.h"
#include "win/gdi_screen.h"

namespace {

using namespace testsupport;

constexpr char kConfirmationDiffers[] = "The password confirmation doesn't match the password.";

// The typed fields of the dialog.
struct UserFields {
    std::string name, title, address, location, phone, password, confirm;
};

void TypeFields(script::Expectation& dialog, const UserFields& f) {
    dialog.Type(IDC_MEMBER_NAME, f.name)
        .Type(IDC_TITLE, f.title)
        .Type(IDC_MAIL_ADDRESS, f.address)
        .Type(IDC_LOCATION, f.location)
        .Type(IDC_PHONE, f.phone)
        .Type(IDC_PASSWORD, f.password)
        .Type(IDC_CONFIRM, f.confirm);
}

class EditUserDialog : public AdminDialogTest {
protected:
    int Run(WGMEMBER* member, BOOL add) {
        int result = CEditUserDlg(&main_, &doc_, member, add).DoModal();
        EXPECT_SCRIPT_DONE();
        return result;
    }
    // Adds the user through the dialog.
    void AddThroughDialog(const UserFields& fields) {
        script::Expectation& dialog = script::ExpectDialog(IDD_EDIT_USER);
        TypeFields(dialog, fields);
        dialog.Click(IDOK);
        WGMEMBER member;
        ASSERT_EQ(Run(&member, TRUE), IDOK);
    }
};

TEST_F(EditUserDialog, AddingStoresEveryFieldAndThePasswordAsAVerifier) {
    AddThroughDialog({"Alice Brown   ", "Manager", "alice@example.org", "Room 4", "555-0101", "Tulip42", "Tulip42"});
    EXPECT_TRUE(Boxes().empty());
    WGMEMBER stored = Stored("Alice Brown");
    EXPECT_EQ(+stored.type, kMemberUser);
    EXPECT_STREQ(stored.userName, "Alice Brown") << "trailing spaces cut";
    EXPECT_STREQ(stored.user.title, "Manager");
    EXPECT_STREQ(stored.address, "alice@example.org");
    EXPECT_STREQ(stored.user.location, "Room 4");
    EXPECT_STREQ(stored.user.phone, "555-0101");
    EXPECT_TRUE(VerifyMemberPassword(&stored, kLoginLevel, "tulip42"));
    EXPECT_EQ(site_.Bytes("wgmember.fil").find("Tulip42"), std::string::npos);
}

TEST_F(EditUserDialog, TheFieldsTakeOnlyTheirLimits) {
    AddThroughDialog({std::string(40, 'n'), std::string(20, 't'), std::string(300, 'a'), std::string(20, 'l'),
                      std::string(20, 'p'), std::string(20, 'w'), std::string(20, 'w')});
    WGMEMBER stored = Stored(std::string(31, 'n').c_str());
    EXPECT_EQ(std::string(stored.user.title), std::string(15, 't'));
    EXPECT_EQ(std::string(stored.address), std::string(255, 'a'));
    EXPECT_EQ(std::string(stored.user.location), std::string(15, 'l'));
    EXPECT_EQ(std::string(stored.user.phone), std::string(15, 'p'));
    EXPECT_TRUE(VerifyMemberPassword(&stored, kLoginLevel, std::string(15, 'w').c_str()));
}

TEST_F(EditUserDialog, RefusalsKeepTheDialogOpenWithTheTypedValues) {
    AddUsers({"Bob"});
    struct Case {
        const char* what;
        UserFields fields;
        const char* text;
        const char* caption;
    } cases[] = {
        // The confirmation is tested before the name, so a blank name is not what is reported.
        {"confirmation differs (case counts)", {"   ", "", "", "", "", "Secret", "SECRET"}, kConfirmationDiffers,
         "Password Validation Error"},
        {"spaces only", {"   ", "", "", "", "", "", ""}, "The specified user name is invalid.", "Cannot Add User"},
        {"a name in use", {"Bob  ", "", "", "", "", "", ""}, "Member name already used.  Try another name.",
         "Cannot Add User"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layer::ClearRecording();
        script::Expectation& dialog = script::ExpectDialog(IDD_EDIT_USER);
        TypeFields(dialog, c.fields);
        dialog.Click(IDOK)
            .Inspect("still open with the typed values",
                     [&](HWND window) {
                         EXPECT_EQ(ItemText(window, IDC_MEMBER_NAME), c.fields.name);
                         EXPECT_EQ(ItemText(window, IDC_PASSWORD), c.fields.password);
                     })
            .Click(IDCANCEL);
        ExpectBoxOk(c.text, c.caption);
        WGMEMBER member;
        EXPECT_EQ(Run(&member, TRUE), IDCANCEL);
        EXPECT_EQ(Boxes().size(), 1u);
    }
    EXPECT_EQ(Unassigned("", 1), Names{"Bob/0"});
}

TEST_F(EditUserDialog, AFullMemberTableIsReported) {
    for (int i = 0; i < kMaxMembers; ++i) AddUsers({"User " + std::to_string(i)});
    script::Expectation& dialog = script::ExpectDialog(IDD_EDIT_USER);
    TypeFields(dialog, {"Carol", "", "", "", "", "", ""});
    dialog.Click(IDOK).Click(IDCANCEL);
    ExpectBoxOk(
        "Reached the maximum number of members\r\nallowed.  Delete either a user or a resource\r\nand try again.",
        "Cannot Add User");
    WGMEMBER member;
    EXPECT_EQ(Run(&member, TRUE), IDCANCEL);
}

class EditingAUser : public EditUserDialog {
protected:
    void SetUp() override {
        EditUserDialog::SetUp();
        WGMEMBER alice = User("Alice", "alice@example.org");
        std::strcpy(alice.user.title, "Manager");
        std::strcpy(alice.user.location, "Room 4");
        std::strcpy(alice.user.phone, "555-0101");
        std::strcpy(alice.loginPassword, "Tulip42");
        std::strcpy(alice.viewOnlyPassword, "Daisy17");
        std::strcpy(alice.fullAccessPassword, "Rose9");
        alice.newRequests = 1;
        ASSERT_EQ(doc_.AddUser(&alice), kNameDone);
        stored_ = Stored("Alice");
    }
    WGMEMBER stored_;
};

TEST_F(EditingAUser, TheFieldsShowTheRecordButNotItsPassword) {
    script::ExpectDialog(IDD_EDIT_USER)
        .Inspect("filled from the record; the password fields empty",
                 [](HWND dialog) {
                     EXPECT_EQ(ItemText(dialog, IDC_MEMBER_NAME), "Alice");
                     EXPECT_EQ(ItemText(dialog, IDC_TITLE), "Manager");
                     EXPECT_EQ(ItemText(dialog, IDC_MAIL_ADDRESS), "alice@example.org");
                     EXPECT_EQ(ItemText(dialog, IDC_LOCATION), "Room 4");
                     EXPECT_EQ(ItemText(dialog, IDC_PHONE), "555-0101");
                     EXPECT_EQ(ItemText(dialog, IDC_PASSWORD), "");
                     EXPECT_EQ(ItemText(dialog, IDC_CONFIRM), "");
                 })
        .Type(IDC_TITLE, "Director")
        .Click(IDOK);
    EXPECT_EQ(Run(&stored_, FALSE), IDOK);
    WGMEMBER changed = Stored("Alice");
    EXPECT_STREQ(changed.user.title, "Director");
    EXPECT_TRUE(VerifyMemberPassword(&changed, kLoginLevel, "TULIP42")) << "empty fields keep the password";
    EXPECT_TRUE(VerifyMemberPassword(&changed, kViewOnlyLevel, "daisy17"));
    EXPECT_TRUE(VerifyMemberPassword(&changed, kFullAccessLevel, "rose9"));
    EXPECT_EQ(+changed.newRequests, 1);
    EXPECT_STREQ(stored_.user.title, "Director") << "the caller's record is the stored one";
}

TEST_F(EditingAUser, ATypedPasswordReplacesTheStoredOne) {
    script::ExpectDialog(IDD_EDIT_USER).Type(IDC_PASSWORD, "Orchid7").Type(IDC_CONFIRM, "Orchid7").Click(IDOK);
    EXPECT_EQ(Run(&stored_, FALSE), IDOK);
    WGMEMBER changed = Stored("Alice");
    EXPECT_TRUE(VerifyMemberPassword(&changed, kLoginLevel, "orchid7"));
    EXPECT_FALSE(VerifyMemberPassword(&changed, kLoginLevel, "tulip42"));
    EXPECT_TRUE(VerifyMemberPassword(&changed, kViewOnlyLevel, "daisy17"));
}

TEST_F(EditingAUser, AMismatchedPasswordChangesNothing) {
    const auto before = SiteContents();
    script::ExpectDialog(IDD_EDIT_USER)
        .Type(IDC_MEMBER_NAME, "Alicia")
        .Type(IDC_PASSWORD, "Orchid7")
        .Type(IDC_CONFIRM, "Orchid8")
        .Click(IDOK)
        .Click(IDCANCEL);
    ExpectBoxOk(kConfirmationDiffers, "Password Validation Error");
    EXPECT_EQ(Run(&stored_, FALSE), IDCANCEL);
    EXPECT_EQ(layer::RecordedOf("box").at(0).flags & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_EQ(layer::RecordedOf("beep").at(0).flags, MB_ICONEXCLAMATION);
    EXPECT_TRUE(SiteContents() == before);
}

TEST_F(EditingAUser, RenamingAnOwnerWarnsAndTheResourcesKeepTheOldOwner) {
    for (const char* name : {"Projector", "Boardroom"}) {
        WGMEMBER resource = Resource(name, "Alice");
        ASSERT_EQ(doc_.AddResource(&resource), kNameDone);
    }
    script::ExpectDialog(IDD_EDIT_USER).Type(IDC_MEMBER_NAME, "Alicia ").Click(IDOK);
    script::ExpectBoxContaining("User Alice is the owner of the following resource(s):\n\r\n\r")
        .Then(script::Answer(IDOK));
    EXPECT_EQ(Run(&stored_, FALSE), IDOK);
    const auto boxes = layer::RecordedOf("box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "User is an Owner");
    EXPECT_EQ(boxes[0].flags & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_NE(boxes[0].text.find("\tBoardroom\n\r"), std::string::npos);
    EXPECT_NE(boxes[0].text.find("\tProjector\n\r"), std::string::npos);
    EXPECT_NE(boxes[0].text.find("The name change from Alice to Alicia\n\r"), std::string::npos);
    EXPECT_STREQ(Stored("Alicia").userName, "Alicia");
    EXPECT_EQ(Stored("Projector").Owner(), "Alice");
    EXPECT_EQ(Stored("Boardroom").Owner(), "Alice");
}

TEST_F(EditingAUser, KeepingTheNameOfAnOwnerWarnsOfNothing) {
    WGMEMBER resource = Resource("Projector", "Alice");
    ASSERT_EQ(doc_.AddResource(&resource), kNameDone);
    script::ExpectDialog(IDD_EDIT_USER).Type(IDC_PHONE, "555-0199").Click(IDOK);
    EXPECT_EQ(Run(&stored_, FALSE), IDOK);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_STREQ(Stored("Alice").user.phone, "555-0199");
}

TEST(OwnerWarning, ListsTheResourcesThatFitBeforeTheClosingLines) {
    const std::string closing =
        "\n\rThe name change from Alice to Alicia\n\rrequires the above resources to be updated.  Edit each\n\rof the "
        "resource(s) above and update the Owner\n\rName field.";
    EXPECT_EQ(OwnerWarningText("Alice", "Alicia", {"Projector", "Boardroom"}),
              "User Alice is the owner of the following resource(s):\n\r\n\r\tProjector\n\r\tBoardroom\n\r" + closing);

    // Thirty long names: the list stops once the text reaches 686 less the closing pattern.
    std::vector<std::string> many;
    for (int i = 0; i < 30; ++i) many.push_back(std::string(28, 'r') + std::to_string(100 + i));
    std::string text = OwnerWarningText("Alice", "Alicia", many);
    const std::size_t listEnd = text.size() - closing.size();
    const std::size_t entry = 1 + 31 + 2;
    const std::size_t patternLength = closing.size() - std::strlen("Alice") - std::strlen("Alicia") + 4;
    EXPECT_GE(listEnd, 686 - patternLength);
    EXPECT_LT(listEnd, 686 - patternLength + entry);
    EXPECT_EQ(text.substr(listEnd), closing);
}

TEST_F(EditUserDialog, PictureOfEditUser) {
    WGMEMBER alice = User("Alice", "alice@example.org");
    std::strcpy(alice.user.title, "Manager");
    std::strcpy(alice.user.location, "Room 4");
    std::strcpy(alice.user.phone, "555-0101");
    script::ExpectDialog(IDD_EDIT_USER)
        .Type(IDC_PASSWORD, "Tulip42")
        .Inspect("a picture",
                 [](HWND dialog) {
                     layer::Picture picture = layer::WindowPicture(dialog);
                     EXPECT_GT(picture.width, 300);
                     EXPECT_GT(picture.height, 250);
                     EXPECT_TRUE(layer::WriteWindowPicture(dialog, testsupport::PicturePath("edit_user.png")));
                 })
        .Click(IDCANCEL);
    EXPECT_EQ(Run(&alice, FALSE), IDCANCEL);
}

}  // namespace
