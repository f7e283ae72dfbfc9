// Edit Resource and Add Resource on a real site: the type list and any typed type, the owner
// chosen from the site's users, the owner's access passwords given to the resource, and the
// refusals that keep the dialog open.
#include <cstring>

#include "admin/dialogs/edit_resource_dlg.h"
#include "dialog_fixture.h"
#include "groupsched/data/members/member_passwords.h"

namespace {

using namespace testsupport;

constexpr char kOwnerRequired[] = "Resources require owners.  Choose an owner from the Owner Name field.";

std::vector<std::string> ListTexts(HWND dialog, int id) {
    std::vector<std::string> texts;
    HWND combo = GetDlgItem(dialog, id);
    LRESULT count = SendMessage(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char text[64] = {};
        SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        texts.emplace_back(text);
    }
    return texts;
}

std::string SelectedText(HWND dialog, int id) {
    HWND combo = GetDlgItem(dialog, id);
    LRESULT index = SendMessage(combo, CB_GETCURSEL, 0, 0);
    if (index < 0) return "<none>";
    char text[64] = {};
    SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return text;
}

class EditResourceDialog : public AdminDialogTest {
protected:
    void SetUp() override {
        AdminDialogTest::SetUp();
        WGMEMBER zoe = User("Zoe");
        std::strcpy(zoe.viewOnlyPassword, "Daisy17");
        std::strcpy(zoe.readOnlyPassword, "Lily3");
        std::strcpy(zoe.fullAccessPassword, "Rose9");
        std::strcpy(zoe.loginPassword, "Tulip42");
        ASSERT_EQ(doc_.AddUser(&zoe), kNameDone);
        AddUsers({"Bob"});
    }
    int Run(WGMEMBER* member, BOOL add) {
        int result = CEditResourceDlg(&main_, &doc_, member, add).DoModal();
        EXPECT_SCRIPT_DONE();
        return result;
    }
};

TEST_F(EditResourceDialog, AddingOffersTheTypesAndTheUsersAndStoresTheChoice) {
    script::ExpectDialog(IDD_EDIT_RESOURCE)
        .Inspect("the three types, the first chosen; the users sorted, the first chosen",
                 [](HWND dialog) {
                     EXPECT_EQ(ListTexts(dialog, IDC_RESOURCE_TYPE), (Names{"Equipment", "Venue", "Other"}));
                     EXPECT_EQ(ItemText(dialog, IDC_RESOURCE_TYPE), "Equipment");
                     EXPECT_EQ(ListTexts(dialog, IDC_OWNER_NAME), (Names{"Bob", "Zoe"}));
                     EXPECT_EQ(SelectedText(dialog, IDC_OWNER_NAME), "Bob");
                 })
        .Type(IDC_RESOURCE_NAME, "Projector  ")
        .Then(script::DropDownPick(IDC_OWNER_NAME, "Zoe"))
        .Click(IDOK);
    WGMEMBER projector;
    EXPECT_EQ(Run(&projector, TRUE), IDOK);
    EXPECT_TRUE(Boxes().empty());
    WGMEMBER stored = Stored("Projector");
    EXPECT_EQ(+stored.type, kMemberResource);
    EXPECT_STREQ(stored.resource.name, "Projector") << "trailing spaces cut";
    EXPECT_STREQ(stored.resource.resourceType, "Equipment");
    EXPECT_EQ(stored.Owner(), "Zoe");
    // The owner's three access passwords, not his log-in one.
    EXPECT_TRUE(VerifyMemberPassword(&stored, kViewOnlyLevel, "daisy17"));
    EXPECT_TRUE(VerifyMemberPassword(&stored, kReadOnlyLevel, "LILY3"));
    EXPECT_TRUE(VerifyMemberPassword(&stored, kFullAccessLevel, "rose9"));
    EXPECT_FALSE(MemberHasPassword(&stored, kLoginLevel));
}

TEST_F(EditResourceDialog, ATypeNotInTheListIsKept) {
    script::ExpectDialog(IDD_EDIT_RESOURCE)
        .Type(IDC_RESOURCE_NAME, "Van")
        .Type(IDC_RESOURCE_TYPE, "Vehicle with a very long type name")
        .Click(IDOK);
    WGMEMBER van;
    EXPECT_EQ(Run(&van, TRUE), IDOK);
    EXPECT_EQ(std::string(Stored("Van").resource.resourceType), "Vehicle with a very long type n") << "31 characters";
}

TEST_F(EditResourceDialog, RefusalsKeepTheDialogOpen) {
    WGMEMBER projector = Resource("Projector", "Bob");
    ASSERT_EQ(doc_.AddResource(&projector), kNameDone);
    struct Case {
        const char* what;
        const char* typed;
        const char* text;
    } cases[] = {
        {"spaces only", "  ", "The resource user name is invalid."},
        {"a name in use", "Projector ", "Member name already used.  Try another name."},
        {"a user's name", "Zoe", "Member name already used.  Try another name."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layer::ClearRecording();
        script::ExpectDialog(IDD_EDIT_RESOURCE)
            .Type(IDC_RESOURCE_NAME, c.typed)
            .Click(IDOK)
            .Inspect("still open", [&](HWND dialog) { EXPECT_EQ(ItemText(dialog, IDC_RESOURCE_NAME), c.typed); })
            .Click(IDCANCEL);
        ExpectBoxOk(c.text, "Cannot Add Resource");
        WGMEMBER added;
        EXPECT_EQ(Run(&added, TRUE), IDCANCEL);
        EXPECT_EQ(layer::RecordedOf("box").at(0).flags & MB_ICONMASK, MB_ICONHAND);
    }
    EXPECT_EQ(Unassigned("", 1), (Names{"Bob/0", "Projector/1", "Zoe/0"}));
}

TEST_F(EditResourceDialog, EditingShowsTheRecordAndRenames) {
    WGMEMBER hall = Resource("Hall", "Zoe", "Meeting space");
    ASSERT_EQ(doc_.AddResource(&hall), kNameDone);
    WGMEMBER stored = Stored("Hall");
    script::ExpectDialog(IDD_EDIT_RESOURCE)
        .Inspect("the name, the stored type text and the owner",
                 [](HWND dialog) {
                     EXPECT_EQ(ItemText(dialog, IDC_RESOURCE_NAME), "Hall");
                     EXPECT_EQ(ItemText(dialog, IDC_RESOURCE_TYPE), "Meeting space");
                     EXPECT_EQ(SelectedText(dialog, IDC_OWNER_NAME), "Zoe");
                 })
        .Type(IDC_RESOURCE_NAME, "Great Hall")
        .Then(script::DropDownPick(IDC_OWNER_NAME, "Bob"))
        .Click(IDOK);
    EXPECT_EQ(Run(&stored, FALSE), IDOK);
    EXPECT_FALSE(doc_.GetMember("Hall", &hall));
    WGMEMBER renamed = Stored("Great Hall");
    EXPECT_EQ(renamed.Owner(), "Bob");
    EXPECT_STREQ(renamed.resource.resourceType, "Meeting space");
    EXPECT_FALSE(MemberHasPassword(&renamed, kViewOnlyLevel)) << "Bob's (none) replace Zoe's";
}

// A renamed user leaves his resources naming him by the old name.
TEST_F(EditResourceDialog, AnOwnerWhoIsNoLongerAUserMustBeReplaced) {
    AddUsers({"Gone"});
    WGMEMBER hall = Resource("Hall", "Gone");
    ASSERT_EQ(doc_.AddResource(&hall), kNameDone);
    WGMEMBER renamed = User("Went");
    ASSERT_EQ(doc_.UpdateMember("Gone", &renamed), kNameDone);
    WGMEMBER stored = Stored("Hall");
    ASSERT_EQ(stored.Owner(), "Gone");
    script::ExpectDialog(IDD_EDIT_RESOURCE)
        .Inspect("no owner chosen", [](HWND dialog) { EXPECT_EQ(SelectedText(dialog, IDC_OWNER_NAME), "<none>"); })
        .Click(IDOK)
        .Then(script::DropDownPick(IDC_OWNER_NAME, "Zoe"))
        .Click(IDOK);
    ExpectBoxOk(kOwnerRequired, "Cannot Add Resource");
    EXPECT_EQ(Run(&stored, FALSE), IDOK);
    EXPECT_EQ(Stored("Hall").Owner(), "Zoe");
}

// Users may differ only in letter case: the owner shown is the one of exactly the stored name.
TEST_F(EditResourceDialog, TheOwnerShownIsTheUserOfExactlyTheStoredName) {
    AddUsers({"bob", "BOB"});
    const struct {
        const char* owner;
        const char* shown;
    } cases[] = {{"bob", "bob"}, {"Bob", "Bob"}, {"BOB", "BOB"}, {"bOb", "<none>"}, {"Zoe", "Zoe"}};
    for (const auto& c : cases) {
        WGMEMBER hall = Resource("Hall", c.owner);
        std::string shown;
        script::ExpectDialog(IDD_EDIT_RESOURCE)
            .Inspect("the owner chosen", [&](HWND dialog) { shown = SelectedText(dialog, IDC_OWNER_NAME); })
            .Click(IDCANCEL);
        EXPECT_EQ(Run(&hall, FALSE), IDCANCEL) << c.owner;
        EXPECT_EQ(shown, c.shown) << c.owner;
    }
}

}  // namespace
