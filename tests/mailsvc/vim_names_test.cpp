// Resolving a typed name through cc:Mail's directory, with Select Recipient for several matches.
#include <gtest/gtest.h>

#include "mailsvc/email_ids.h"
#include "vim_fixture.h"

namespace {

namespace script = layer::script;

// Resolves typed text to a directory entry by calling theVimService directly, as Ben. SetUp adds
// Carla and Caroline beside Carl, so "Car" fits three display names and leads to the Select
// Recipient dialog when MAPI_DIALOG is given. A resolved entry belongs to the service and goes
// back through FreeRecipients; a refused or cancelled one leaves the pointer null. TearDown logs
// out before the base class clears the post office variable.
class VimNames : public VimServiceTest {
protected:
    void SetUp() override {
        VimServiceTest::SetUp();
        for (const MailUser& user : {MailUser{"carla", "Carla Cruz", "carla-Pass7"},
                                     MailUser{"caroline", "Caroline Cole", "caro-Pass8"}}) {
            ASSERT_EQ(vimOffice().AddUser(user.mailbox, user.displayName, user.password), mail::Status::ok);
        }
        ASSERT_TRUE(LogOnVim(kVimBen));
    }
    void TearDown() override {
        LOGOUTSERVICES();
        VimServiceTest::TearDown();
    }
};

TEST_F(VimNames, OneMatchIsTheEntry) {
    MapiRecipDesc* entry = nullptr;
    // "carl" also begins Carla's name and mailbox, yet it is Carl's whole mailbox name and gives
    // one entry without a dialog, even though asking is allowed.
    ASSERT_TRUE(theVimService.ResolveName("carl", HWND(), MAPI_DIALOG, &entry));
    EXPECT_SCRIPT_DONE();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->ulRecipClass, MAPI_ORIG);
    EXPECT_STREQ(entry->lpszName, "Carl Cooper");
    EXPECT_STREQ(entry->lpszAddress, "carl");
    EXPECT_TRUE(theVimService.FreeRecipients(entry, 1));
    // The service keeps track of what it handed out, so a second return of the same pointer is
    // refused, as is the caller's own struct below.
    EXPECT_FALSE(theVimService.FreeRecipients(entry, 1)) << "an entry goes back once";
    MapiRecipDesc foreign{};
    EXPECT_FALSE(theVimService.FreeRecipients(&foreign, 1)) << "nor anything the service did not hand out";
    // A count of zero asks for nothing to be freed and succeeds, even with a pointer that was
    // refused a moment ago.
    EXPECT_TRUE(theVimService.FreeRecipients(&foreign, 0));
    MapiRecipDesc* none = nullptr;
    EXPECT_FALSE(theVimService.ResolveName("zed", HWND(), MAPI_DIALOG, &none));
    EXPECT_EQ(none, nullptr);
}

TEST_F(VimNames, SeveralMatchesWithoutLeaveToAskAreRefusedWithoutADialog) {
    MapiRecipDesc* entry = nullptr;
    EXPECT_FALSE(theVimService.ResolveName("Car", HWND(), 0, &entry));
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(entry, nullptr);
}

TEST_F(VimNames, SelectRecipientListsTheMatchesAndSelectWaitsForAChoice) {
    script::ExpectDialog(IDD_SELECT_RECIPIENT)
        .Inspect("the candidates",
                 [](HWND dialog) {
                     // A failed ASSERT leaves only this lambda, not the test, so the rest of the
                     // script still runs and the dialog gets closed.
                     ASSERT_EQ(SendDlgItemMessage(dialog, IDC_RECIPIENT_LIST, LB_GETCOUNT, 0, 0), 3);
                     const char* names[] = {"Carl Cooper", "Carla Cruz", "Caroline Cole"};
                     for (int i = 0; i < 3; ++i) {
                         char text[64] = {};
                         SendDlgItemMessage(dialog, IDC_RECIPIENT_LIST, LB_GETTEXT, static_cast<WPARAM>(i),
                                            reinterpret_cast<LPARAM>(text));
                         EXPECT_STREQ(text, names[i]);
                     }
                     // Nothing is selected when the dialog comes up, so the OK button is disabled
                     // and the first scripted click must leave the dialog open.
                     EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
                 })
        .Click(IDOK)  // disabled: nothing happens
        .Then(script::SelectItem(IDC_RECIPIENT_LIST, 1))
        .Inspect("Select enabled", [](HWND dialog) { EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDOK))); })
        .Click(IDOK);
    MapiRecipDesc* entry = nullptr;
    ASSERT_TRUE(theVimService.ResolveName("Car", HWND(), MAPI_DIALOG, &entry));
    EXPECT_SCRIPT_DONE();
    // List indexes start at 0, so item 1 of Carl, Carla and Caroline is Carla Cruz.
    EXPECT_STREQ(entry->lpszName, "Carla Cruz");
    EXPECT_STREQ(entry->lpszAddress, "carla");
    theVimService.FreeRecipients(entry, 1);
}

TEST_F(VimNames, CancelOrADoubleClick) {
    script::ExpectDialog(IDD_SELECT_RECIPIENT).Click(IDCANCEL);
    MapiRecipDesc* entry = nullptr;
    EXPECT_FALSE(theVimService.ResolveName("Car", HWND(), MAPI_DIALOG, &entry));
    EXPECT_EQ(entry, nullptr);
    // The double click alone both chooses item 2 and closes the dialog; no OK click is scripted.
    script::ExpectDialog(IDD_SELECT_RECIPIENT).Then(script::DoubleClickItem(IDC_RECIPIENT_LIST, 2));
    ASSERT_TRUE(theVimService.ResolveName("Car", HWND(), MAPI_DIALOG, &entry));
    EXPECT_SCRIPT_DONE();
    EXPECT_STREQ(entry->lpszName, "Caroline Cole");
    theVimService.FreeRecipients(entry, 1);
    script::ExpectDialog(IDD_SELECT_RECIPIENT).Click(IDC_DIALOG_HELP).Click(IDCANCEL);
    theVimService.ResolveName("Car", HWND(), MAPI_DIALOG, &entry);
    EXPECT_SCRIPT_DONE();
    std::vector<LONG_PTR> contexts;
    for (const layer::RecordedEvent& help : layer::RecordedOf("help")) {
        // Keeps only the context requests, because other help events may be recorded too, such as
        // the one that quits help.
        if (help.flags == HELP_CONTEXT) contexts.push_back(help.value);
    }
    EXPECT_EQ(contexts, std::vector<LONG_PTR>{2010});
}

}  // namespace
