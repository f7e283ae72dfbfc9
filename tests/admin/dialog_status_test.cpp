// The status dialog of Rebuild Files and Purge Appointments: Enter and Esc leave it open, its
// message line shows the program's strings, and its meter fills in blue from the left.
#include "admin/crewdesk_ids.h"
#include "admin/dialogs/status_dlg.h"
#include "dialog_fixture.h"
#include "win/gdi_screen.h"

namespace {

using namespace testsupport;

using StatusDialog = AdminDialogTest;

constexpr COLORREF kBlue = RGB(0, 0, 255);

// The colours along the middle row of the meter's inside, at the given fractions of its width.
std::vector<COLORREF> MeterColours(HWND dialog, const std::vector<double>& fractions) {
    const layer::Picture picture = layer::WindowPicture(GetDlgItem(dialog, IDC_STATUS_METER));
    std::vector<COLORREF> colours;
    for (double f : fractions) colours.push_back(picture.At(1 + static_cast<int>(f * (picture.width - 2)), picture.height / 2));
    return colours;
}

TEST_F(StatusDialog, EnterAndEscLeaveItOpenWhileTheMeterAndLineShowTheWork) {
    CStatusDlg dialog(&main_, kHelpRebuild);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    script::ExpectDialog(IDD_STATUS)
        .Key(VK_ESCAPE)
        .Key(VK_RETURN)
        .Inspect("still open, meter empty",
                 [&](HWND window) {
                     EXPECT_TRUE(IsWindow(window));
                     EXPECT_EQ(MeterColours(window, {0.1, 0.9}), (std::vector<COLORREF>{face, face}));
                 })
        .Then(script::Do("the work goes half way",
                         [&](const script::ModalInfo&) {
                             dialog.ShowMessage(IDS_HEADER_MEMBERS);
                             dialog.SetProgress(50);
                             return std::string();
                         }))
        .Inspect("half blue",
                 [&](HWND window) {
                     EXPECT_EQ(ItemText(window, IDC_STATUS_MESSAGE), "Rebuilding Header:  Members");
                     EXPECT_EQ(MeterColours(window, {0.1, 0.45, 0.55, 0.9}),
                               (std::vector<COLORREF>{kBlue, kBlue, face, face}));
                 })
        .Then(script::Do("and back to a quarter",
                         [&](const script::ModalInfo&) {
                             dialog.SetProgress(25);
                             return std::string();
                         }))
        .Inspect("a quarter blue",
                 [&](HWND window) {
                     EXPECT_EQ(MeterColours(window, {0.1, 0.3, 0.9}), (std::vector<COLORREF>{kBlue, face, face}));
                 })
        .Then(script::Do("the work ends it", [&](const script::ModalInfo& info) {
            EndDialog(info.window, IDOK);
            return std::string();
        }));
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_SCRIPT_DONE();
}

}  // namespace
