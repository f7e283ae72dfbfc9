// The administrator password dialogs on a real site: Change Administrator Password checks the old
// password (case ignored; not at all while none is stored) and the confirmation, and Administrator
// Password hands back what was typed, in capitals.
#include <filesystem>

#include "admin/dialogs/change_admin_password_dlg.h"
#include "admin/dialogs/enter_admin_password_dlg.h"
#include "dialog_fixture.h"

namespace {

using namespace testsupport;

constexpr char kOldDiffers[] = "The Old Password doesn't match the password for the\n\rcurrent workgroup directory.";
constexpr char kConfirmationDiffers[] = "The password confirmation doesn't match the password.";
constexpr char kValidationCaption[] = "Password Validation Error";

class ChangeAdminPasswordDialog : public AdminDialogTest {
protected:
    // Types the three fields and presses OK; a refusal is answered and the dialog cancelled.
    int Change(const std::string& old, const std::string& typed, const std::string& confirm,
               const char* refusal = nullptr, const char* caption = kValidationCaption) {
        script::Expectation& dialog = script::ExpectDialog(IDD_CHANGE_ADMIN_PASSWORD)
                                          .Type(IDC_OLD_ADMIN_PASSWORD, old)
                                          .Type(IDC_NEW_ADMIN_PASSWORD, typed)
                                          .Type(IDC_CONFIRM_NEW_PASSWORD, confirm)
                                          .Click(IDOK);
        if (refusal) {
            dialog
                .Inspect("still open with the typed values",
                         [=](HWND window) {
                             EXPECT_EQ(ItemText(window, IDC_OLD_ADMIN_PASSWORD), old);
                             EXPECT_EQ(ItemText(window, IDC_NEW_ADMIN_PASSWORD), typed);
                         })
                .Click(IDCANCEL);
            ExpectBoxOk(refusal, caption);
        }
        int result = CChangeAdminPasswordDlg(&main_, &doc_).DoModal();
        EXPECT_SCRIPT_DONE();
        return result;
    }
};

TEST_F(ChangeAdminPasswordDialog, TheOldPasswordIsCheckedWithoutRegardToCase) {
    ASSERT_TRUE(doc_.SetAdminPassword("", "Admin1"));
    struct Case {
        const char* what;
        const char* old;
        const char* typed;
        const char* confirm;
        const char* refusal;
    } refused[] = {
        {"a wrong old password", "Admin2", "New1", "New1", kOldDiffers},
        {"an empty old password", "", "New1", "New1", kOldDiffers},
        {"the confirmation differs in case", "ADMIN1", "New1", "NEW1", kConfirmationDiffers},
        {"the old password before the confirmation", "wrong", "New1", "Other", kOldDiffers},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        layer::ClearRecording();
        EXPECT_EQ(Change(c.old, c.typed, c.confirm, c.refusal), IDCANCEL);
        EXPECT_EQ(layer::RecordedOf("box").at(0).flags & MB_ICONMASK, MB_ICONEXCLAMATION);
        EXPECT_EQ(layer::RecordedOf("beep").at(0).flags, MB_ICONEXCLAMATION);
        EXPECT_TRUE(doc_.CheckAdminPassword("Admin1")) << "unchanged";
    }
    EXPECT_EQ(Change("aDMIN1", "New1", "New1"), IDOK);
    EXPECT_TRUE(doc_.CheckAdminPassword("new1"));
    EXPECT_FALSE(doc_.CheckAdminPassword("Admin1"));
}

TEST_F(ChangeAdminPasswordDialog, WithoutAStoredPasswordAnyOldTextIsAccepted) {
    ASSERT_FALSE(doc_.HasAdminPassword());
    EXPECT_EQ(Change("anything", "First1", "First1"), IDOK);
    EXPECT_TRUE(doc_.CheckAdminPassword("FIRST1"));
}

TEST_F(ChangeAdminPasswordDialog, AnEmptyNewPasswordRemovesIt) {
    ASSERT_TRUE(doc_.SetAdminPassword("", "Admin1"));
    EXPECT_EQ(Change("admin1", "", ""), IDOK);
    EXPECT_FALSE(doc_.HasAdminPassword());
}

TEST_F(ChangeAdminPasswordDialog, AFieldTakesFifteenCharacters) {
    EXPECT_EQ(Change("", std::string(20, 'p'), std::string(15, 'p')), IDOK) << "both cut to fifteen";
    EXPECT_TRUE(doc_.CheckAdminPassword(std::string(15, 'p').c_str()));
}

TEST_F(ChangeAdminPasswordDialog, FailedSiteFilesAreReported) {
    std::filesystem::remove(site_.SiteFile("WGSTATUS.FIL"));
    EXPECT_EQ(Change("", "New1", "New1",
                     "The workgroup directory's files could not be opened or written.\r\nNothing was changed.",
                     "Change Administrator Password"),
              IDCANCEL);
    EXPECT_EQ(layer::RecordedOf("box").at(0).flags & MB_ICONMASK, MB_ICONHAND);
}

class EnterAdminPasswordDialog : public AdminDialogTest {};

TEST_F(EnterAdminPasswordDialog, TypedLettersBecomeCapitalsAndPassTheCheck) {
    ASSERT_TRUE(doc_.SetAdminPassword("", "tulip42"));
    char password[16] = "unchanged";
    script::ExpectDialog(IDD_ENTER_ADMIN_PASSWORD)
        .Type(IDC_PASSWORD, "Tulip42")
        .Inspect("in capitals", [](HWND dialog) { EXPECT_EQ(ItemText(dialog, IDC_PASSWORD), "TULIP42"); })
        .Click(IDOK);
    EXPECT_EQ(CEnterAdminPasswordDlg(&main_, password).DoModal(), IDOK);
    EXPECT_SCRIPT_DONE();
    EXPECT_STREQ(password, "TULIP42");
    EXPECT_TRUE(doc_.CheckAdminPassword(password));
}

TEST_F(EnterAdminPasswordDialog, TheFieldTakesFifteenCharacters) {
    char password[16] = {};
    script::ExpectDialog(IDD_ENTER_ADMIN_PASSWORD).Type(IDC_PASSWORD, std::string(20, 'x')).Click(IDOK);
    EXPECT_EQ(CEnterAdminPasswordDlg(&main_, password).DoModal(), IDOK);
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(std::string(password), std::string(15, 'X'));
}

}  // namespace
