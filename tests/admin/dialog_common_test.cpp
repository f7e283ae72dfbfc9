// What the six administration dialogs share: their captions, the Help button with each dialog's
// context, Cancel without effect, and the centring over the main window, kept on the screen.
#include <cstdlib>
#include <functional>
#include <memory>

#include "admin/dialogs/change_admin_password_dlg.h"
#include "admin/dialogs/edit_resource_dlg.h"
#include "admin/dialogs/edit_user_dlg.h"
#include "admin/dialogs/edit_workgroup_dlg.h"
#include "admin/dialogs/enter_admin_password_dlg.h"
#include "admin/dialogs/purge_date_dlg.h"
#include "dialog_fixture.h"

namespace {

using namespace testsupport;

// The caller's buffers the dialogs are given.
struct Buffers {
    char workgroup[32] = "Sales";
    WGMEMBER user = User("Alice");
    WGMEMBER resource = Resource("Projector", "Alice");
    char password[16] = {};
    char date[16] = "03-15-1994";
};

struct DialogCase {
    const char* what;
    int templateId;
    const char* caption;
    DWORD helpContext;
    std::function<std::unique_ptr<CDialog>(CWnd*, CWorkgroupDoc*, Buffers&)> make;
};

const DialogCase kDialogCases[] = {
    {"edit workgroup", IDD_EDIT_WORKGROUP, "Edit Workgroup", 7020,
     [](CWnd* main, CWorkgroupDoc* doc, Buffers& b) {
         return std::make_unique<CEditWorkgroupDlg>(main, doc, b.workgroup, FALSE);
     }},
    {"add workgroup", IDD_EDIT_WORKGROUP, "Add Workgroup", 7020,
     [](CWnd* main, CWorkgroupDoc* doc, Buffers& b) {
         return std::make_unique<CEditWorkgroupDlg>(main, doc, b.workgroup, TRUE);
     }},
    {"edit user", IDD_EDIT_USER, "Edit User", 7030,
     [](CWnd* main, CWorkgroupDoc* doc, Buffers& b) {
         return std::make_unique<CEditUserDlg>(main, doc, &b.user, FALSE);
     }},
    {"add user", IDD_EDIT_USER, "Add User", 7030,
     [](CWnd* main, CWorkgroupDoc* doc, Buffers& b) {
         return std::make_unique<CEditUserDlg>(main, doc, &b.user, TRUE);
     }},
    {"edit resource", IDD_EDIT_RESOURCE, "Edit Resource", 7040,
     [](CWnd* main, CWorkgroupDoc* doc, Buffers& b) {
         return std::make_unique<CEditResourceDlg>(main, doc, &b.resource, FALSE);
     }},
    {"add resource", IDD_EDIT_RESOURCE, "Add Resource", 7040,
     [](CWnd* main, CWorkgroupDoc* doc, Buffers& b) {
         return std::make_unique<CEditResourceDlg>(main, doc, &b.resource, TRUE);
     }},
    {"change administrator password", IDD_CHANGE_ADMIN_PASSWORD, "Change Administrator Password", 7090,
     [](CWnd* main, CWorkgroupDoc* doc, Buffers&) { return std::make_unique<CChangeAdminPasswordDlg>(main, doc); }},
    {"administrator password", IDD_ENTER_ADMIN_PASSWORD, "Administrator Password", 7070,
     [](CWnd* main, CWorkgroupDoc*, Buffers& b) { return std::make_unique<CEnterAdminPasswordDlg>(main, b.password); }},
    {"purge date", IDD_PURGE_DATE, "Purge Appointments", 7100,
     [](CWnd* main, CWorkgroupDoc*, Buffers& b) {
         return std::make_unique<CPurgeDateDlg>(main, b.date, static_cast<int>(sizeof b.date));
     }},
};

class AdminDialogs : public AdminDialogTest {};

TEST_F(AdminDialogs, EachShowsItsCaptionCentredAndItsHelpAndCancelsWithoutEffect) {
    AddUsers({"Alice"});
    AddWorkgroups({"Sales"});
    WGMEMBER projector = Resource("Projector", "Alice");
    ASSERT_EQ(doc_.AddResource(&projector), kNameDone);
    const auto before = SiteContents();
    for (const DialogCase& c : kDialogCases) {
        SCOPED_TRACE(c.what);
        layer::ClearRecording();
        Buffers buffers;
        const Buffers original;
        script::ExpectDialog(c.templateId)
            .Inspect("caption, centred over the main window",
                     [&](HWND dialog) {
                         EXPECT_EQ(Caption(dialog), c.caption);
                         RECT main{}, self{};
                         GetWindowRect(main_.m_hWnd, &main);
                         GetWindowRect(dialog, &self);
                         EXPECT_LE(std::abs((self.left + self.right) - (main.left + main.right)), 1);
                         EXPECT_LE(std::abs((self.top + self.bottom) - (main.top + main.bottom)), 1);
                     })
            .Click(IDC_ADMIN_HELP)
            .Click(IDCANCEL);
        EXPECT_EQ(c.make(&main_, &doc_, buffers)->DoModal(), IDCANCEL);
        EXPECT_SCRIPT_DONE();
        const auto help = layer::RecordedOf("help");
        ASSERT_EQ(help.size(), 1u);
        EXPECT_EQ(help[0].caption, "CORVAN50.HLP");
        EXPECT_EQ(help[0].flags, HELP_CONTEXT);
        EXPECT_EQ(help[0].value, static_cast<LONG_PTR>(c.helpContext));
        EXPECT_TRUE(Boxes().empty());
        EXPECT_STREQ(buffers.workgroup, original.workgroup);
        EXPECT_STREQ(buffers.date, original.date);
        EXPECT_STREQ(buffers.password, "");
    }
    EXPECT_TRUE(SiteContents() == before) << "no dialog touched the site";
}

// Where centring would put the dialog off the screen, it stops at the edge; its size stays.
TEST_F(AdminDialogs, CentringKeepsTheDialogOnTheScreen) {
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    struct Placement {
        const char* what;
        int left, top;
        bool atLeftTop;  // else at the right and bottom edges
    };
    const Placement placements[] = {
        {"main window above and left of the screen", -500, -300, true},
        {"main window below and right of the screen", screenWidth - 40, screenHeight - 30, false},
    };
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.what);
        SetWindowPos(main_.m_hWnd, HWND(), p.left, p.top, 120, 80, SWP_NOZORDER | SWP_NOACTIVATE);
        char name[32] = "Sales";
        script::ExpectDialog(IDD_EDIT_WORKGROUP)
            .Inspect("inside the screen",
                     [&](HWND dialog) {
                         RECT self{};
                         GetWindowRect(dialog, &self);
                         if (p.atLeftTop) {
                             EXPECT_EQ(self.left, 0);
                             EXPECT_EQ(self.top, 0);
                         } else {
                             EXPECT_EQ(self.right, screenWidth);
                             EXPECT_EQ(self.bottom, screenHeight);
                         }
                         EXPECT_GT(self.right - self.left, 120) << "the size is the template's";
                     })
            .Click(IDCANCEL);
        EXPECT_EQ(CEditWorkgroupDlg(&main_, &doc_, name, FALSE).DoModal(), IDCANCEL);
        EXPECT_SCRIPT_DONE();
    }
}

}  // namespace
