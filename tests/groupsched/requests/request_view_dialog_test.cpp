// The request view dialog in each of its templates: the request's fields and which of them take
// input, the buttons that end it and their results, the notes and invitee list from the site
// notes file shown read-only in the Notes dialog, help, and a picture of the confirming view.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "groupsched/requests/request_view_dlg.h"
#include "host/host_controls.h"
#include "request_view_fixture.h"
#include "test_pictures.h"
#include "win/gdi_screen.h"

namespace {

using namespace testsupport;

constexpr char kNotes[] = "Bring the figures.\nRoom 4.";
constexpr char kInvitees[] = "Ann\nBob\nCarol";

class RequestViewDialog : public RequestSite {
protected:
    WGREQUEST WithTexts(SHORT attendance = 1) { return Request(WriteMemo(kNotes), WriteMemo(kInvitees), attendance); }
};

// Is there a static child showing exactly this text?
bool ShowsText(HWND dialog, const std::string& text) {
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char shown[256] = {};
        GetWindowText(child, shown, sizeof shown);
        if (text == shown) return true;
    }
    return false;
}

struct TemplateCase {
    short templateId;
    const char* caption;
    const char* above;  // the text above the fields, or null
    std::vector<int> buttons;
    int endingButton;
    int result;
};

TEST_F(RequestViewDialog, EachTemplateShowsTheRequestAndEndsWithItsButton) {
    const std::vector<int> confirmButtons{IDC_REQUEST_CONFIRM, IDC_REQUEST_REJECT, IDCANCEL, IDC_REQUEST_VIEW_NOTES,
                                          IDC_REQUEST_VIEW_INVITEES, IDC_HELP_BUTTON};
    const std::vector<int> noticeButtons{IDOK, IDC_REQUEST_VIEW_NOTES, IDC_REQUEST_VIEW_INVITEES};
    const std::vector<int> withdrawnButtons{IDC_REQUEST_CONFIRM, IDC_REQUEST_REJECT, IDCANCEL, IDC_REQUEST_VIEW_NOTES,
                                            IDC_REQUEST_VIEW_INVITEES};
    const char* withdrawn = "The following Appointment has been deleted by the requester.  Remove it from your schedule?";
    const TemplateCase cases[] = {
        {IDD_REQUEST_CONFIRM, "Group Appointment Request", nullptr, confirmButtons, IDC_REQUEST_CONFIRM, 1062},
        {IDD_REQUEST_CONFIRM, "Group Appointment Request", nullptr, confirmButtons, IDC_REQUEST_REJECT, 1063},
        {IDD_REQUEST_CONFIRM, "Group Appointment Request", nullptr, confirmButtons, IDCANCEL, 2},
        {IDD_REQUEST_DELETED, "Group Appointment Deleted",
         "The following Appointment has been deleted by the requester:", noticeButtons, IDOK, 1},
        {IDD_REQUEST_WITHDRAWN, "Group Appointment Deleted", withdrawn, withdrawnButtons, IDC_REQUEST_CONFIRM, 1062},
        {IDD_REQUEST_WITHDRAWN, "Group Appointment Deleted", withdrawn, withdrawnButtons, IDC_REQUEST_REJECT, 1063},
        {IDD_REQUEST_WITHDRAWN, "Group Appointment Deleted", withdrawn, withdrawnButtons, IDCANCEL, 2},
        {IDD_REQUEST_ADDED, "Group Appointment Added",
         "The following Appointment has been added to your schedule by the requester:", noticeButtons, IDOK, 1},
        {IDD_REQUEST_CONFLICT, "Appointment Conflict",
         "This workgroup appointment conflicts with your current schedule.  It will remain in your inbox.",
         noticeButtons, IDOK, 1},
        {IDD_REQUEST_INFO, "View Group Appointment Information", nullptr, noticeButtons, IDOK, 1},
    };
    WGREQUEST request = WithTexts();
    for (const TemplateCase& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + ", button " + std::to_string(c.endingButton));
        const bool confirming = c.templateId == IDD_REQUEST_CONFIRM;
        script::ExpectDialog(c.templateId)
            .Inspect("the request's fields", [&](HWND dialog) {
                char caption[128] = {};
                GetWindowText(dialog, caption, sizeof caption);
                EXPECT_EQ(std::string(caption), c.caption);
                if (c.above) {
                    EXPECT_TRUE(ShowsText(dialog, c.above));
                }
                EXPECT_EQ(ItemText(dialog, IDC_REQUEST_DESCRIPTION), "Budget review");
                EXPECT_EQ(SendDlgItemMessage(dialog, IDC_REQUEST_DESCRIPTION, EM_GETLIMITTEXT, 0, 0), 31);
                EXPECT_EQ(ItemText(dialog, IDC_REQUEST_DATE), "03-01-2000");
                EXPECT_EQ(SendDlgItemMessage(dialog, IDC_REQUEST_TIME, CB_GETCOUNT, 0, 0), 96);
                EXPECT_EQ(SendDlgItemMessage(dialog, IDC_REQUEST_TIME, CB_GETCURSEL, 0, 0), 38);
                EXPECT_EQ(ItemText(dialog, IDC_REQUEST_TIME), "9:30 am");
                EXPECT_EQ(SendDlgItemMessage(dialog, IDC_REQUEST_LENGTH, DURM_GETVALUE, 0, 0), 6);
                EXPECT_EQ(ItemText(dialog, IDC_REQUEST_LENGTH), "1:30");
                EXPECT_EQ(ItemText(dialog, IDC_REQUEST_MAKER), "Ann");
                EXPECT_EQ(ItemText(dialog, IDC_REQUEST_ATTENDANCE), "OPTIONAL");
                EXPECT_EQ(ClassOf(dialog, IDC_REQUEST_DATE), kDateControlClass);
                EXPECT_EQ(ClassOf(dialog, IDC_REQUEST_LENGTH), kDurationControlClass);
                for (int id : {IDC_REQUEST_DATE, IDC_REQUEST_TIME, IDC_REQUEST_LENGTH})
                    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, id))) << id;
                for (int id : {IDC_REQUEST_DESCRIPTION, IDC_REQUEST_MAKER, IDC_REQUEST_ATTENDANCE})
                    EXPECT_EQ(IsWindowEnabled(GetDlgItem(dialog, id)), !confirming) << id;
                EXPECT_EQ(ClassOf(dialog, IDC_REQUEST_MAKER), confirming ? "edit" : "static");
                EXPECT_EQ(ClassOf(dialog, IDC_REQUEST_ATTENDANCE), confirming ? "edit" : "static");
                for (int id : c.buttons) EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, id))) << id;
                if (c.templateId == IDD_REQUEST_WITHDRAWN) {
                    EXPECT_EQ(ItemText(dialog, IDC_REQUEST_CONFIRM), "&Remove");
                    EXPECT_EQ(ItemText(dialog, IDC_REQUEST_REJECT), "&Keep");
                }
                for (int id : {IDOK, IDC_REQUEST_CONFIRM, IDC_REQUEST_REJECT, IDCANCEL, IDC_HELP_BUTTON}) {
                    const bool listed = std::find(c.buttons.begin(), c.buttons.end(), id) != c.buttons.end();
                    EXPECT_EQ(GetDlgItem(dialog, id) != HWND(), listed) << id;
                }
            })
            .Click(c.endingButton);
        CRequestViewDlg dialog(0, &request, c.templateId, nullptr);
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_SCRIPT_DONE();
    }
}

TEST_F(RequestViewDialog, WithoutNotesOrInviteeListTheirButtonsStayDisabled) {
    struct Case {
        const char* what;
        LONG notesId;
        LONG inviteeListId;
    };
    const Case cases[] = {
        {"no memos", kNoSiteNote, kNoInviteeList},
        {"memos that are gone", 4711, 4712},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WGREQUEST request = Request(c.notesId, c.inviteeListId, kAttendanceMandatory);
        script::ExpectDialog(IDD_REQUEST_INFO)
            .Inspect("nothing to view", [](HWND dialog) {
                EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_REQUEST_VIEW_NOTES)));
                EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_REQUEST_VIEW_INVITEES)));
                EXPECT_EQ(ItemText(dialog, IDC_REQUEST_ATTENDANCE), "MANDATORY");
            })
            .Click(IDC_REQUEST_VIEW_NOTES)  // disabled: no Notes dialog comes up
            .Click(IDC_REQUEST_VIEW_INVITEES)
            .Click(IDOK);
        CRequestViewDlg dialog(0, &request, IDD_REQUEST_INFO, nullptr);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_SCRIPT_DONE();
    }
}

TEST_F(RequestViewDialog, ViewNotesAndViewInviteesShowTheirTextsReadOnlyAsOftenAsAsked) {
    WGREQUEST request = WithTexts();
    auto expectNotes = [](const char* text, int closeWith) {
        script::ExpectDialog(IDD_NOTES)
            .Inspect("the text, read-only", [text](HWND notes) {
                std::string shown = text;
                for (std::size_t at = shown.find('\n'); at != std::string::npos; at = shown.find('\n', at + 2))
                    shown.insert(at, "\r");
                EXPECT_EQ(ItemText(notes, IDC_NOTES_TEXT), shown);
                EXPECT_FALSE(IsWindowEnabled(GetDlgItem(notes, IDC_NOTES_TEXT)));
            })
            .Click(closeWith);
    };
    script::ExpectDialog(IDD_REQUEST_CONFLICT)
        .Click(IDC_REQUEST_VIEW_NOTES)
        .Click(IDC_REQUEST_VIEW_INVITEES)
        .Click(IDC_REQUEST_VIEW_NOTES)
        .Click(IDOK);
    expectNotes(kNotes, IDOK);
    expectNotes(kInvitees, IDCANCEL);
    expectNotes(kNotes, IDCANCEL);
    CRequestViewDlg dialog(0, &request, IDD_REQUEST_CONFLICT, nullptr);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_SCRIPT_DONE();
}

TEST_F(RequestViewDialog, HelpOpensItsContextAndClosingEndsHelp) {
    WGREQUEST request = WithTexts();
    script::ExpectDialog(IDD_REQUEST_CONFIRM)
        .Click(IDC_HELP_BUTTON)
        .Inspect("help is open", [](HWND) {
            EXPECT_EQ(HelpCalls(), (std::vector<HelpCall>{{"CORVAN50.HLP", HELP_CONTEXT, 6090}}));
        })
        .Click(IDCANCEL);
    CRequestViewDlg dialog(0, &request, IDD_REQUEST_CONFIRM, nullptr);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(HelpCalls().back(), (HelpCall{"CORVAN50.HLP", HELP_QUIT, 0}));
    EXPECT_SCRIPT_DONE();
}

TEST_F(RequestViewDialog, PictureOfTheConfirmingView) {
    WGREQUEST request = WithTexts();
    const std::string picture = testsupport::PicturePath("request_view_133.png");
    script::ExpectDialog(IDD_REQUEST_CONFIRM)
        .Inspect("picture", [&](HWND dialog) { EXPECT_TRUE(layer::WriteWindowPicture(dialog, picture)); })
        .Click(IDCANCEL);
    CRequestViewDlg dialog(0, &request, IDD_REQUEST_CONFIRM, nullptr);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_SCRIPT_DONE();
    std::printf("picture of template 133: %s\n", picture.c_str());
}

}  // namespace
