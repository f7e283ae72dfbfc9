// Edit Workgroup and Add Workgroup on a real site: names with trailing spaces cut, the document's
// refusals shown in a stop box with the dialog left open, and an unchanged name that closes
// without touching the site.
#include <filesystem>

#include "admin/dialogs/edit_workgroup_dlg.h"
#include "dialog_fixture.h"

namespace {

using namespace testsupport;

class EditWorkgroupDialog : public AdminDialogTest {
protected:
    // Opens the dialog on the name, types the text and presses OK; then, when a box is expected,
    // answers it and cancels the dialog, which must still show the typed text.
    int TypeAndConfirm(char* name, BOOL add, const std::string& typed, const std::string& refusal = "") {
        script::Expectation& dialog = script::ExpectDialog(IDD_EDIT_WORKGROUP).Type(IDC_MEMBER_NAME, typed).Click(IDOK);
        if (!refusal.empty()) {
            dialog
                .Inspect("still open with the typed name",
                         [typed](HWND window) { EXPECT_EQ(ItemText(window, IDC_MEMBER_NAME), typed); })
                .Click(IDCANCEL);
            ExpectBoxOk(refusal, "Cannot Add Workgroup");
        }
        int result = CEditWorkgroupDlg(&main_, &doc_, name, add).DoModal();
        EXPECT_SCRIPT_DONE();
        return result;
    }
};

TEST_F(EditWorkgroupDialog, AddingCutsTrailingSpacesAndKeepsLeadingOnes) {
    char name[32] = "";
    EXPECT_EQ(TypeAndConfirm(name, TRUE, "Sales   "), IDOK);
    EXPECT_STREQ(name, "Sales");
    char second[32] = "";
    EXPECT_EQ(TypeAndConfirm(second, TRUE, "  Field Ops "), IDOK);
    EXPECT_STREQ(second, "  Field Ops");
    EXPECT_EQ(Workgroups(), (Names{"  Field Ops", "Sales"}));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(EditWorkgroupDialog, TheNameFieldTakesThirtyOneCharacters) {
    char name[32] = "";
    EXPECT_EQ(TypeAndConfirm(name, TRUE, std::string(40, 'w')), IDOK);
    EXPECT_EQ(std::string(name), std::string(31, 'w'));
    EXPECT_EQ(Workgroups(), Names{std::string(31, 'w')});
}

TEST_F(EditWorkgroupDialog, RefusedNamesKeepTheDialogOpenWithTheReason) {
    AddWorkgroups({"Sales", "Marketing"});
    const char* invalid = "The specified workgroup name is invalid.";
    const char* inUse = "Workgroup name already used.  Try another name.";
    struct Case {
        const char* what;
        BOOL add;
        const char* current;
        const char* typed;
        const char* refusal;
    } cases[] = {
        {"add: spaces only", TRUE, "", "    ", invalid},
        {"add: empty", TRUE, "", "", invalid},
        {"add: a name in use", TRUE, "", "Sales", inUse},
        {"add: in use once the spaces are cut", TRUE, "", "Sales  ", inUse},
        {"rename: spaces only", FALSE, "Sales", "   ", invalid},
        {"rename: to a name in use", FALSE, "Sales", "Marketing", inUse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layer::ClearRecording();
        char name[32];
        std::snprintf(name, sizeof name, "%s", c.current);
        EXPECT_EQ(TypeAndConfirm(name, c.add, c.typed, c.refusal), IDCANCEL);
        EXPECT_STREQ(name, c.current) << "the caller's name stays";
        ASSERT_EQ(layer::RecordedOf("box").size(), 1u);
        EXPECT_EQ(layer::RecordedOf("box")[0].flags & MB_ICONMASK, MB_ICONHAND);
        ASSERT_EQ(layer::RecordedOf("beep").size(), 1u);
        EXPECT_EQ(layer::RecordedOf("beep")[0].flags, MB_ICONHAND);
    }
    EXPECT_EQ(Workgroups(), (Names{"Marketing", "Sales"}));
}

TEST_F(EditWorkgroupDialog, AFullTableIsReported) {
    for (int i = 0; i < kMaxWorkgroups; ++i) AddWorkgroups({"Group " + std::to_string(i)});
    char name[32] = "";
    EXPECT_EQ(TypeAndConfirm(name, TRUE, "One Too Many",
                             "Reached the maximum number of workgroups\r\nallowed.  Delete one or more workgroups\r\n"
                             "and try again."),
              IDCANCEL);
    EXPECT_EQ(Workgroups().size(), static_cast<std::size_t>(kMaxWorkgroups));
}

TEST_F(EditWorkgroupDialog, EditingShowsTheNameAndRenames) {
    AddWorkgroups({"Sales"});
    char name[32] = "Sales";
    script::ExpectDialog(IDD_EDIT_WORKGROUP)
        .Inspect("the current name", [](HWND dialog) { EXPECT_EQ(ItemText(dialog, IDC_MEMBER_NAME), "Sales"); })
        .Type(IDC_MEMBER_NAME, "Sales East  ")
        .Click(IDOK);
    EXPECT_EQ(CEditWorkgroupDlg(&main_, &doc_, name, FALSE).DoModal(), IDOK);
    EXPECT_SCRIPT_DONE();
    EXPECT_STREQ(name, "Sales East");
    EXPECT_EQ(Workgroups(), Names{"Sales East"});
}

// With the site gone the document fails every change, so only a dialog that leaves the site alone
// can close with OK.
TEST_F(EditWorkgroupDialog, AnUnchangedNameClosesWithoutTouchingTheSite) {
    AddWorkgroups({"Sales"});
    std::filesystem::remove(site_.SiteFile("WGSTATUS.FIL"));
    const auto before = SiteContents();
    char name[32] = "Sales";
    script::ExpectDialog(IDD_EDIT_WORKGROUP).Click(IDOK);
    EXPECT_EQ(CEditWorkgroupDlg(&main_, &doc_, name, FALSE).DoModal(), IDOK);
    EXPECT_SCRIPT_DONE();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_STREQ(name, "Sales");
    EXPECT_TRUE(SiteContents() == before);

    // A changed name reaches the document, whose files failed.
    EXPECT_EQ(TypeAndConfirm(name, FALSE, "Sales West",
                             "The workgroup directory's files could not be opened or written.\r\nNothing was changed."),
              IDCANCEL);
    EXPECT_STREQ(name, "Sales");
}

}  // namespace
