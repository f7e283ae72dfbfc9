// The cc:Mail service behind EMAIL's people-facing exports: its Directory through ADDRESSBOOK and a
// cc:Mail message in the Read Message dialog.
#include <gtest/gtest.h>

#include "mailsvc/email_ids.h"
#include "mailsvc/read_message_ids.h"
#include "vim_fixture.h"

namespace {

namespace script = layer::script;

// Puts the exported functions to work on cc:Mail data while only the VIM service is logged on.
// SetUp blanks the MAPI service's log-on values first, because LogOnVim accepts just one service
// from LOGINSERVICES. Each test queues its dialog script before calling the export that brings the
// dialog up, then checks the result and that the script ran out. TearDown logs out while the post
// office variable is still set, since the base class clears it.
class VimExports : public VimServiceTest {
protected:
    void SetUp() override {
        VimServiceTest::SetUp();
        SETLOGINPARAMS(kMapiServiceId, "", "", 0);
        ASSERT_TRUE(LogOnVim(kVimBen));
    }
    void TearDown() override {
        LOGOUTSERVICES();
        VimServiceTest::TearDown();
    }
};

std::string FieldText(HWND dialog, int id) {
    char text[512] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

TEST_F(VimExports, AddressBookShowsCcMailsDirectoryWithToAndCcLists) {
    script::ExpectDialog(IDD_VIM_DIRECTORY_TO_CC)
        .Then(script::SelectItem(IDC_DIRECTORY_LISTING, 1))
        .Click(IDC_ADD_CC)
        .Click(IDOK);
    SHORT service = kVimServiceId;
    ULONG count = 0;
    MapiRecipDesc* entries = nullptr;
    ASSERT_TRUE(ADDRESSBOOK(HWND(), &service, "Address Book", 2, &count, &entries));
    EXPECT_SCRIPT_DONE();
    ASSERT_EQ(count, 1u);
    // The class comes from the button pressed: the script picked index 1, the second row, and
    // added it with IDC_ADD_CC.
    EXPECT_EQ(entries[0].ulRecipClass, MAPI_CC);
    EXPECT_STREQ(entries[0].lpszName, "Carl Cooper");
    // The refusal has to be tried first, because the entries are gone once their own service has
    // taken them back.
    EXPECT_FALSE(DISPOSERECIPIENT(kMapiServiceId, entries, count)) << "not Microsoft Mail's entries";
    EXPECT_TRUE(DISPOSERECIPIENT(kVimServiceId, entries, count));
}

TEST_F(VimExports, TheReadMessageDialogShowsACcMailMessage) {
    mail::Message message;
    message.subject = "Agenda";
    message.note = "Points to discuss";
    message.recipients = {{mail::kTo, "Ben Brooks", "ben"}};
    message.attachments = {{0, 0, "agenda.txt", "1. budget"}};
    // Delivered before the walk starts, so that ref lands on this message and DISPLAYEMLMESSAGE
    // has something to open.
    ASSERT_EQ(vimOffice().Deliver({"carl", kCarl.displayName}, message, nullptr), mail::Status::ok);
    EmlEnumRef ref;
    RESETENUMREF(&ref);
    ASSERT_TRUE(ENUMEMLMESSAGES(nullptr, 0, &ref));
    script::ExpectDialog(IDD_READ_MESSAGE)
        .Inspect("the message",
                 [](HWND dialog) {
                     EXPECT_NE(FieldText(dialog, IDC_READ_FROM).find("Carl Cooper"), std::string::npos);
                     EXPECT_NE(FieldText(dialog, IDC_READ_TO).find("Ben Brooks"), std::string::npos);
                     EXPECT_EQ(FieldText(dialog, IDC_READ_SUBJECT), "Agenda");
                     EXPECT_EQ(FieldText(dialog, IDC_READ_TEXT), "Points to discuss");
                     ASSERT_EQ(SendDlgItemMessage(dialog, IDC_READ_ATTACHMENTS, LB_GETCOUNT, 0, 0), 1);
                     char name[64] = {};
                     SendDlgItemMessage(dialog, IDC_READ_ATTACHMENTS, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(name));
                     EXPECT_STREQ(name, "agenda.txt");
                 })
        .Click(IDOK);
    EXPECT_EQ(DISPLAYEMLMESSAGE(&ref, MAKELONG(0, 1), HWND()), 1) << "closed";
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(GETNUMUNREAD(0), 0) << "reading marked it read";
}

}  // namespace
