// Purge Appointments: the host's date control (controls.dll) shows the caller's date, takes at
// most the ten characters of "MM-DD-YYYY", and OK hands its text back within the caller's buffer.
#include "admin/dialogs/purge_date_dlg.h"
#include "dialog_fixture.h"
#include "host/host_controls.h"

namespace {

using namespace testsupport;

class PurgeDateDialog : public AdminDialogTest {};

std::string ClassOf(HWND window) {
    char name[64] = {};
    GetClassName(window, name, sizeof name);
    return name;
}

TEST_F(PurgeDateDialog, TheDateControlShowsTheDateAndHandsBackWhatWasTyped) {
    struct Case {
        const char* what;
        const char* typed;  // nullptr: nothing typed
        const char* result;
    } cases[] = {
        {"unchanged", nullptr, "03-15-1994"},
        {"a new date", "12-31-1993", "12-31-1993"},
        {"at most ten characters are typed", "01-02-19945555", "01-02-1994"},
        {"the text is not checked here", "not a date", "not a date"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        char date[16] = "03-15-1994";
        script::Expectation& dialog =
            script::ExpectDialog(IDD_PURGE_DATE).Inspect("the host's date control with the date", [](HWND window) {
                HWND control = GetDlgItem(window, IDC_PURGE_DATE);
                ASSERT_TRUE(IsWindow(control));
                EXPECT_EQ(lstrcmpi(ClassOf(control).c_str(), kDateControlClass), 0);
                EXPECT_EQ(ItemText(window, IDC_PURGE_DATE), "03-15-1994");
            });
        if (c.typed) dialog.Type(IDC_PURGE_DATE, c.typed);
        dialog.Click(IDOK);
        EXPECT_EQ(CPurgeDateDlg(&main_, date, static_cast<int>(sizeof date)).DoModal(), IDOK);
        EXPECT_SCRIPT_DONE();
        EXPECT_STREQ(date, c.result);
    }
}

TEST_F(PurgeDateDialog, TheTextStaysWithinTheCallersSize) {
    char date[16] = "03-15-1994";
    script::ExpectDialog(IDD_PURGE_DATE).Click(IDOK);
    EXPECT_EQ(CPurgeDateDlg(&main_, date, 6).DoModal(), IDOK);
    EXPECT_SCRIPT_DONE();
    EXPECT_STREQ(date, "03-15");
}

}  // namespace
