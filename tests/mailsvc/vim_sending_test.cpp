// Sending through the VIM service: classes go out as given, names are found by cc:Mail, and a part
// that cannot be sent fails the whole send with the VIM error box.
#include <gtest/gtest.h>

#include "file_contents.h"
#include "mailsvc/email_ids.h"
#include "outgoing_record.h"
#include "vim_fixture.h"

namespace {

namespace script = layer::script;

using VimSending = VimServiceTest;

// Sends records built with OutgoingRecord through SubmitMessage and then looks straight into the
// post office to see what arrived. CopyOf condenses a user's single copy into lines that can be
// compared, so a test can set one recipient's view against another's. The failure cases expect
// this box text, queued before the send, and then check that no mailbox received anything. A send
// with no session fails as well, but without the box.
constexpr const char* kVimError = "The message could not be sent because of a VIM error.";

// The copy the user got: its recipients as "class name", and its subject.
std::vector<std::string> CopyOf(mail::PostOffice& office, const MailUser& user, std::string* subject = nullptr) {
    const mail::User owner{user.mailbox, user.displayName};
    std::vector<std::string> ids = office.MessageIds(owner);
    // Any number of copies but one becomes a text such as "(0 copies)", so a comparison fails with
    // the real count in its output.
    if (ids.size() != 1) return {"(" + std::to_string(ids.size()) + " copies)"};
    mail::Message copy;
    if (office.Read(owner, ids[0], copy) != mail::Status::ok) return {"(unreadable)"};
    // The subject is optional in the stored message; "(none)" tells an absent one from an empty
    // one.
    if (subject != nullptr) *subject = copy.subject.value_or("(none)");
    std::vector<std::string> shown;
    for (const mail::Recipient& r : copy.recipients) shown.push_back(std::to_string(r.recipientClass) + " " + r.name);
    return shown;
}

TEST_F(VimSending, ClassesGoOutAsGivenAndBccStaysOutOfTheOtherCopies) {
    ASSERT_EQ(vimOffice().AddUser("dora", "Dora Dean", "dora-Pass5"), mail::Status::ok);
    ASSERT_EQ(vimOffice().AddUser("eve", "Eve Evans", "eve-Pass6"), mail::Status::ok);
    ASSERT_TRUE(LogOnVim(kVimBen));
    const std::string attachment = scratch() / "notes.txt";
    WriteFileBytes(attachment, "the notes");
    OutgoingRecord record;
    // Three ways to name a recipient: Carl by address and name, Dora by display name only, Eve by
    // mailbox name only. The last two have no address, so cc:Mail's directory has to find them.
    record.Subject("Plans")
        .Note("Dear all")
        .To("carl", "Carl Cooper")
        .To(nullptr, "Dora Dean", MAPI_CC)
        .To(nullptr, "eve", MAPI_BCC)
        .Attach(attachment, "notes.txt", 0)
        .ClaimOriginator("Somebody Else", "carl");
    EXPECT_TRUE(theVimService.SubmitMessage(record.record(), 0));
    EXPECT_SCRIPT_DONE();
    // Carl and Dora must see the same two lines, with no trace of Eve; her own copy alone adds "3
    // Eve Evans".
    const std::vector<std::string> seen{"1 Carl Cooper", "2 Dora Dean"};
    EXPECT_EQ(CopyOf(vimOffice(), kCarl), seen);
    EXPECT_EQ(CopyOf(vimOffice(), {"dora", "Dora Dean", ""}), seen);
    EXPECT_EQ(CopyOf(vimOffice(), {"eve", "Eve Evans", ""}),
              (std::vector<std::string>{"1 Carl Cooper", "2 Dora Dean", "3 Eve Evans"}));

    const mail::User carl{"carl", kCarl.displayName};
    mail::Message copy;
    ASSERT_EQ(vimOffice().Read(carl, vimOffice().MessageIds(carl)[0], copy), mail::Status::ok);
    // The record claimed another sender through ClaimOriginator, and the copy must still name Ben,
    // whose session sent it.
    EXPECT_EQ(copy.originator, (mail::Recipient{mail::kOriginator, "Ben Brooks", "ben"})) << "stamped by the session";
    EXPECT_EQ(copy.subject, "Plans");
    EXPECT_EQ(copy.note, "Dear all");
    ASSERT_EQ(copy.attachments.size(), 1u);
    EXPECT_EQ(copy.attachments[0].shownName, "notes.txt");
    EXPECT_EQ(copy.attachments[0].data, "the notes");
    LOGOUTSERVICES();
}

TEST_F(VimSending, AnUnknownClassGoesAsTo) {
    ASSERT_TRUE(LogOnVim(kVimBen));
    OutgoingRecord record;
    // Class 7 is none of To, Cc or Bcc; the copy lists Carl under class 1.
    record.Subject("Odd").To("carl", "Carl Cooper", 7);
    EXPECT_TRUE(theVimService.SubmitMessage(record.record(), 0));
    EXPECT_EQ(CopyOf(vimOffice(), kCarl), std::vector<std::string>{"1 Carl Cooper"});
    LOGOUTSERVICES();
}

struct FailedSend {
    const char* name;
    const char* recipient;
    bool missingFile;
    // GoogleTest finds this function by name and prints the case's name instead of the raw bytes
    // of the struct.
    friend void PrintTo(const FailedSend& c, std::ostream* os) { *os << c.name; }
};

class VimFailedSends : public VimSending, public testing::WithParamInterface<FailedSend> {};

TEST_P(VimFailedSends, APartThatCannotGoFailsTheSendAndNothingIsDelivered) {
    // Carla is added so that "Car" fits both her and Carl Cooper; without her the ambiguous case
    // would have a single match.
    ASSERT_EQ(vimOffice().AddUser("carla", "Carla Cruz", "carla-Pass7"), mail::Status::ok);
    ASSERT_TRUE(LogOnVim(kVimBen));
    OutgoingRecord record;
    // The first recipient is valid in every case, so Carl's empty mailbox shows that one bad part
    // holds back the whole message.
    record.Subject("Refused").To("carl", "Carl Cooper").To(nullptr, GetParam().recipient);
    // The path is never created, so the send fails on the attachment although its recipients can
    // be found.
    if (GetParam().missingFile) record.Attach(scratch() / "gone.txt", "gone.txt", 0);
    script::ExpectBox(kVimError).Then(script::Answer(IDOK));
    EXPECT_FALSE(theVimService.SubmitMessage(record.record(), 0));
    EXPECT_SCRIPT_DONE();
    for (const char* mailbox : {"ben", "carl", "carla"}) {
        EXPECT_TRUE(vimOffice().MessageIds({mailbox, ""}).empty()) << mailbox;
    }
    EXPECT_EQ(TraceLines("call VIMCloseMessage"), 1) << "the unsent message is closed";
    LOGOUTSERVICES();
}

// The last argument turns each case's name into part of the test name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Parts, VimFailedSends,
                         testing::Values(FailedSend{"AnAmbiguousName", "Car", false},
                                         FailedSend{"AnUnknownName", "Zed", false},
                                         FailedSend{"AMissingAttachment", "Carl Cooper", true}),
                         [](const testing::TestParamInfo<FailedSend>& info) { return info.param.name; });

TEST_F(VimSending, ASendWithoutASessionFailsWithoutABox) {
    ASSERT_TRUE(EnsureLibraryStarted());
    OutgoingRecord record;
    record.Subject("Nobody").To("carl", "Carl Cooper");
    // The library is started but nobody has logged on. No box is scripted, because this failure is
    // reported by the return value alone.
    EXPECT_FALSE(theVimService.SubmitMessage(record.record(), 0));
    EXPECT_SCRIPT_DONE();
    EXPECT_TRUE(vimOffice().MessageIds({"carl", ""}).empty());
}

}  // namespace
