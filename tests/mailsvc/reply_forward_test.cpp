// Replying to and forwarding a message: the compose dialog they open, what goes out, and the
// temporary copies gone when they return.
#include <gtest/gtest.h>

#include "mailsvc/compose_ids.h"
#include "mailsvc/read_message_ids.h"
#include "read_fixture.h"
#include "script_checks.h"
#include "window_texts.h"

namespace {

namespace script = layer::script;
using testsupport::ItemText;
using testsupport::ListItemTexts;

// These tests drive the reply, forward and display exports against one stored message from Anna
// and check both the dialogs on the way and the mail that results. PlanFromAnna comes first: it
// delivers the message, logs Ben on and records the date that Quoted needs. The expected boxes and
// dialogs are queued before the export is called, since the export does not return until they are
// closed. What was sent is then read from the stored mailboxes rather than from the dialog, and
// BensCopies shows whether temporary attachment copies remain.
class ReplyForward : public ReadTest {
protected:
    // Passing std::nullopt stores a message with no subject at all, which is why the subject is
    // set after FromAnna has built the rest. The date text comes from Ben's stored copy, so that
    // Quoted matches what the exports will read. refs.at(0) throws if the log-on found no message,
    // so a broken setup cannot pass on a made-up reference.
    EmlEnumRef PlanFromAnna(const std::optional<std::string>& subject = "Plan") {
        mail::Message message =
            FromAnna("", "See the plan.", {File("plan.txt", kPlan, 14), File("b.bin", kBinary, 14)});
        message.subject = subject;
        Deliver(message);
        std::vector<EmlEnumRef> refs = LogOnBen();
        date_ = DateTextOf(Stored(kBen, 0));
        return refs.at(0);
    }
    // The quoted block of the plan, as reply and forward write it.
    std::string Quoted(bool withSubject = true) const {
        // This uses date_, so PlanFromAnna must have run; before that the Date line would be empty
        // and no comparison would match.
        return "\r\n--------------------\r\nFrom:  Anna Adams\r\n" +
               std::string(withSubject ? "Subject:  Plan\r\n" : "") + "Date:  " + date_ + "\r\n\r\nSee the plan.";
    }

    static inline const std::string kPlan = "PLAN\r\nline two\r\n";
    // The explicit length of 4 keeps the leading zero byte, at which a plain literal would end.
    // With the 3000 filler bytes the attachment is 3004 bytes long.
    static inline const std::string kBinary = std::string("\0\x01\x02\xff", 4) + std::string(3000, 'z');
    std::string date_;
};

TEST_F(ReplyForward, AReplyQuotesTheMessageToItsSender) {
    EmlEnumRef ref = PlanFromAnna();
    // The question about the original is asked before the compose dialog opens, and its answer
    // decides what text the dialog starts with.
    script::ExpectBox("Include original message in reply?").Then(script::Answer(IDYES));
    script::ExpectDialog(IDD_COMPOSE_MESSAGE)
        .Inspect("the reply",
                 [this](HWND dialog) {
                     EXPECT_EQ(testsupport::Caption(dialog), "Reply");
                     EXPECT_EQ(ListItemTexts(dialog, IDC_COMPOSE_TO_LIST), std::vector<std::string>{"Anna Adams"});
                     EXPECT_TRUE(ListItemTexts(dialog, IDC_COMPOSE_CC_LIST).empty());
                     EXPECT_EQ(ItemText(dialog, IDC_COMPOSE_SUBJECT), "RE:  Plan");
                     EXPECT_EQ(ItemText(dialog, IDC_COMPOSE_TEXT), Quoted());
                     EXPECT_TRUE(ListItemTexts(dialog, IDC_COMPOSE_ATTACHMENTS).empty());
                 })
        .Click(IDOK);
    EXPECT_TRUE(REPLYEMLMESSAGE(&ref, HWND()));
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(BensCopies(), 0u) << "the record went back before the export returned";
    // Anna sent the plan and got no copy herself, so the first message in her mailbox is the
    // reply.
    const mail::Message reply = Stored(kAnna, 0);
    EXPECT_EQ(reply.subject, "RE:  Plan");
    EXPECT_EQ(reply.note, Quoted());
    ASSERT_EQ(reply.recipients.size(), 1u);
    EXPECT_EQ(reply.recipients[0].address, kAnna.mailbox);
    EXPECT_EQ(reply.recipients[0].recipientClass, mail::kTo);
    // Quoting the original brings over its text only; the two attachments of the plan stay behind.
    EXPECT_TRUE(reply.attachments.empty());
}

TEST_F(ReplyForward, AReplyWithoutTheOriginalOrASubjectHasAnEmptyTextAndTheBarePrefix) {
    EmlEnumRef ref = PlanFromAnna(std::nullopt);
    script::ExpectBox("Include original message in reply?").Then(script::Answer(IDNO));
    script::ExpectDialog(IDD_COMPOSE_MESSAGE)
        .Inspect("the reply",
                 [](HWND dialog) {
                     EXPECT_EQ(ItemText(dialog, IDC_COMPOSE_SUBJECT), "RE:  ");
                     EXPECT_EQ(ItemText(dialog, IDC_COMPOSE_TEXT), "");
                 })
        .Click(IDCANCEL);
    // Cancelling the compose dialog makes the export answer FALSE, and the checks below show that
    // nothing reached Anna and no copies were left.
    EXPECT_FALSE(REPLYEMLMESSAGE(&ref, HWND()));
    EXPECT_SCRIPT_DONE();
    EXPECT_TRUE(office().MessageIds(UserOf(kAnna)).empty());
    EXPECT_EQ(BensCopies(), 0u);
}

TEST_F(ReplyForward, AForwardCarriesTheAttachmentsByteForByte) {
    EmlEnumRef ref = PlanFromAnna();
    script::ExpectDialog(IDD_COMPOSE_MESSAGE)
        .Inspect("the forward",
                 [this](HWND dialog) {
                     EXPECT_EQ(testsupport::Caption(dialog), "Forward");
                     EXPECT_TRUE(ListItemTexts(dialog, IDC_COMPOSE_TO_LIST).empty());
                     EXPECT_EQ(ItemText(dialog, IDC_COMPOSE_SUBJECT), "FORW:  Plan");
                     EXPECT_EQ(ItemText(dialog, IDC_COMPOSE_TEXT), Quoted());
                     EXPECT_EQ(ListItemTexts(dialog, IDC_COMPOSE_ATTACHMENTS),
                               (std::vector<std::string>{"plan.txt", "b.bin"}));
                     EXPECT_EQ(BensCopies(), 2u) << "the copies stay while the forward is composed";
                 })
        .Type(IDC_COMPOSE_NAME, "carl")
        .Click(IDOK);
    EXPECT_TRUE(FORWARDEMLMESSAGE(&ref, HWND()));
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(BensCopies(), 0u);
    // The plan went to Carl as well as to Ben, so index 0 is that original and index 1 the
    // forward.
    const std::vector<std::string> carls = office().MessageIds({"carl", "Carl Cole"});
    ASSERT_EQ(carls.size(), 2u) << "the original and the forward";
    mail::Message forward;
    ASSERT_EQ(office().Read({"carl", "Carl Cole"}, carls[1], forward), mail::Status::ok);
    EXPECT_EQ(forward.subject, "FORW:  Plan");
    EXPECT_EQ(forward.originator->address, kBen.mailbox);
    ASSERT_EQ(forward.attachments.size(), 2u);
    EXPECT_EQ(forward.attachments[0].shownName, "plan.txt");
    EXPECT_EQ(forward.attachments[0].data, kPlan);
    // These bytes include zero and 0xFF, so the comparison fails if the data is cut at a zero or
    // converted as text on its way through the temporary file.
    EXPECT_EQ(forward.attachments[1].data, kBinary);
    // Sending adds one space per attachment, giving each a character of its own to stand at. With
    // a quoted text of n characters the note grows to n + 2, and the attachments take positions n
    // and n + 1.
    const std::string sentText = Quoted() + "  ";
    EXPECT_EQ(forward.note, sentText);
    EXPECT_EQ(forward.attachments[0].position, Quoted().size());
    EXPECT_EQ(forward.attachments[1].position, Quoted().size() + 1);
}

TEST_F(ReplyForward, TheReadMessageDialogsButtonsReplyAndForwardAndTheDialogStaysOpen) {
    EmlEnumRef ref = PlanFromAnna();
    script::ExpectDialog(IDD_READ_MESSAGE)
        .Click(IDC_READ_REPLY)
        .Inspect("still open after the reply", [](HWND dialog) { EXPECT_TRUE(IsWindowVisible(dialog)); })
        .Click(IDC_READ_FORWARD)
        .Click(IDOK);
    // These are queued after the read dialog but open while it is still up: the box and the first
    // compose dialog belong to the Reply button, the second compose dialog to Forward. Forwarding
    // asks no question. The reply can be sent at once because Anna is already in its To list.
    script::ExpectBox("Include original message in reply?").Then(script::Answer(IDNO));
    script::ExpectDialog(IDD_COMPOSE_MESSAGE).Click(IDOK);
    script::ExpectDialog(IDD_COMPOSE_MESSAGE).Click(IDCANCEL);
    EXPECT_EQ(DISPLAYEMLMESSAGE(&ref, MAKELONG(0, 1), HWND()), 1);
    EXPECT_SCRIPT_DONE();
    // Only the reply was sent, as the forward was cancelled.
    ASSERT_EQ(office().MessageIds(UserOf(kAnna)).size(), 1u);
    EXPECT_EQ(Stored(kAnna, 0).subject, "RE:  Plan");
}

TEST_F(ReplyForward, NullOrStaleReferencesAnswerFalse) {
    EmlEnumRef ref = PlanFromAnna();
    EXPECT_FALSE(REPLYEMLMESSAGE(nullptr, HWND()));
    EXPECT_FALSE(FORWARDEMLMESSAGE(nullptr, HWND()));
    // The reference keeps its contents after the deletion but no longer leads to a message.
    // Nothing is scripted in this test, because all four calls must answer before any box or
    // dialog opens.
    ASSERT_TRUE(DELETEEMLMESSAGE(&ref));
    EXPECT_FALSE(REPLYEMLMESSAGE(&ref, HWND()));
    EXPECT_FALSE(FORWARDEMLMESSAGE(&ref, HWND()));
    EXPECT_SCRIPT_DONE();
}

}  // namespace
