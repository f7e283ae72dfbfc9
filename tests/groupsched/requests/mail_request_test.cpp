// Mailing a request to a remote invitee: a meeting request that the invitee's own process reads
// back with its start and end, a text message when there is no meeting log-on, each with the
// invitee's own attendance; what is not sent.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "child_process.h"
#include "groupsched/data/records/fixed_text.h"
#include "groupsched/requests/send_request_by_mail.h"
#include "host/kvproc.h"
#include "remote_mail.h"

namespace {

using namespace testsupport;

const LONG kReviewDay = kvproc_date_text_to_day("03/14/2025");

// Ann sends and another user receives. RemoteMail holds the log-ons and lets a test look into the
// mailboxes, while Review() and Carol() build the same request and invitee for each test, so that
// the texts can be compared.
class MailRequest : public testing::Test {
protected:
    // Runs also after a failed ASSERT, so no log-on is carried into the next test.
    void TearDown() override {
        mail_.LogOff();
        layer::Reset();
    }
    // "Review" at 9:00 for an hour, mandatory as the last member left the shared record.
    static WGREQUEST Review() {
        WGREQUEST request;
        SetField(request.appointment.description, "Review");
        request.appointment.date = kReviewDay;
        // Slots are quarter hours: 36 * 15 = 540 minutes after midnight is 9:00, and a length of 4
        // ends the meeting at slot 40, 10:00.
        request.appointment.startSlot = 36;
        request.appointment.length = 4;
        request.attendance = kAttendanceMandatory;
        return request;
    }
    // The service number picks the mail system: 0 reaches Mailbox(), 1 reaches CcMailbox(), and 2
    // is refused. Attendance 1 comes out as OPTIONAL in the text, unlike the mandatory one in
    // Review(), so the text shows which of the two was used.
    static SInvitee Carol(SHORT service) {
        SInvitee carol(kCarolMail.displayName, kCarolMail.mailbox, service, "Please come.");
        carol.attendance = 1;
        return carol;
    }

    // In Carol's own process: what differs from the request Ann sent her; empty when nothing.
    std::string ReadCarolsRequest();

    RemoteMail mail_;
};

// The invitee's note follows the request's fields after an empty line. Vera is given the same note
// and attendance as Carol, so this text holds for her too.
constexpr char kCarolsText[] =
    "Appointment Request:\nDescription:  Review\nDate:  3/14/2025\nTime:  9:00am - 10:00am\nAttendance:  OPTIONAL"
    "\n\nPlease come.";

TEST_F(MailRequest, WithTheMeetingLogOnTheInviteeReadsAMeetingRequestInHerOwnProcess) {
    ASSERT_TRUE(mail_.LogOn(kAnnMail, true));
    const WGREQUEST request = Review();
    SInvitee carol = Carol(0);
    ASSERT_TRUE(SendRequestByMail(&request, &carol, HGLOBAL(), 0, HGLOBAL(), 0));
    // Ann's log-on ends before the new process starts, as that process logs on as Carol with the
    // same mail_ object.
    mail_.LogOff();
    EXPECT_EQ(+request.attendance, kAttendanceMandatory) << "the caller's record is left as it was";

    // Carol's process says what it found wrong on its error output, and fails.
    const pid_t carolsProcess = Spawn([this] {
        // A failed EXPECT in the child would not reach this process's test result, so mismatches
        // come back as text and the exit code carries the verdict.
        std::string failures = ReadCarolsRequest();
        std::fputs(failures.c_str(), stderr);
        return failures.empty() ? 0 : 1;
    });
    EXPECT_EQ(ExitCodeOf(carolsProcess), 0);
}

std::string MailRequest::ReadCarolsRequest() {
    std::string failures;
    if (!mail_.LogOn(kCarolMail, true)) return std::string("Carol's log-ons failed");
    EmlEnumRef ref;
    // The enumeration starts from a reset reference; afterwards its position names the message
    // found, which is what READEMLAPPT takes.
    RESETENUMREF(&ref);
    if (!ENUMEMLMESSAGES(nullptr, 0, &ref)) return std::string("no message at Carol's");
    EMLAPPT* appointment = nullptr;
    if (!READEMLAPPT(reinterpret_cast<LPCSTR>(ref.position), &appointment)) return std::string("not a meeting");
    // Gathers mismatches instead of stopping at the first, so one run shows them all.
    auto expect = [&failures](const std::string& got, const std::string& wanted, const char* what) {
        if (got != wanted) failures += std::string(what) + ": [" + got + "], wanted [" + wanted + "]\n";
    };
    expect(appointment->lpszDescription, "Review", "description");
    expect(appointment->lpszStart, "2025/03/14 09:00", "start");
    // The request holds no end, only a length, so this checks the sum of start and length.
    expect(appointment->lpszEnd, "2025/03/14 10:00", "end");
    expect(appointment->lpAttendees[0].lpRecip->lpszAddress, "carol", "attendee");
    // The note is a global memory handle: lock it to get the characters, and unlock it only once
    // expect() has its own copy. It has to be freed before the appointment is disposed of, because
    // the handle is read from there.
    expect(static_cast<const char*>(GlobalLock(appointment->hNoteText)), kCarolsText, "text");
    GlobalUnlock(appointment->hNoteText);
    GlobalFree(appointment->hNoteText);
    DISPOSESPLUSBUFFER(appointment);
    mail_.LogOff();
    return failures;
}

TEST_F(MailRequest, WithoutTheMeetingLogOnTheInviteeGetsTheRequestText) {
    // With false, Ann has ordinary mail but no meeting log-on, so the same call as in the test
    // above falls back to a text message.
    ASSERT_TRUE(mail_.LogOn(kAnnMail, false));
    const WGREQUEST request = Review();
    SInvitee carol = Carol(0);
    ASSERT_TRUE(SendRequestByMail(&request, &carol, HGLOBAL(), 0, HGLOBAL(), 0));
    const auto messages = mail_.Mailbox(kCarolMail);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].subject, "Review");
    EXPECT_EQ(messages[0].note, kCarolsText);
    EXPECT_FALSE(messages[0].meeting);
    EXPECT_TRUE(mail::IsOrdinaryClass(messages[0].messageClass));
    ASSERT_TRUE(messages[0].originator);
    EXPECT_EQ(messages[0].originator->address, "ann");
}

TEST_F(MailRequest, ACcMailInviteeGetsTheRequestTextWithTheMeetingLogOnToo) {
    // The meeting log-on is present here, yet the message is still plain text: the invitee's
    // service decides, not only the sender's log-ons.
    ASSERT_TRUE(mail_.LogOn(kAnnMail, true, &kAnnCcMail));
    const WGREQUEST request = Review();
    SInvitee vera(kVeraCcMail.displayName, kVeraCcMail.mailbox, 1, "Please come.");
    vera.attendance = 1;
    ASSERT_TRUE(SendRequestByMail(&request, &vera, HGLOBAL(), 0, HGLOBAL(), 0));
    const auto messages = mail_.CcMailbox(kVeraCcMail);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].subject, "Review");
    EXPECT_EQ(messages[0].note, kCarolsText);
    EXPECT_FALSE(messages[0].meeting);
    ASSERT_TRUE(messages[0].originator);
    EXPECT_EQ(messages[0].originator->address, "ann");
    EXPECT_TRUE(mail_.Mailbox(kCarolMail).empty()) << "nothing through Microsoft Mail";
}

TEST_F(MailRequest, WhatCannotBeMailedIsNotSent) {
    ASSERT_TRUE(mail_.LogOn(kAnnMail, true));
    const WGREQUEST request = Review();
    // Carol's mailbox is a valid one, so the service number alone causes this refusal.
    SInvitee otherService = Carol(2);
    EXPECT_FALSE(SendRequestByMail(&request, &otherService, HGLOBAL(), 0, HGLOBAL(), 0)) << "no such service";
    SInvitee unknown("Zed", "zed", 0, "");
    EXPECT_FALSE(SendRequestByMail(&request, &unknown, HGLOBAL(), 0, HGLOBAL(), 0)) << "no such user";
    // Broken only now, so that the two refusals above cannot come from a failing mailbox.
    mail_.BreakMailbox(kCarolMail);
    SInvitee carol = Carol(0);
    EXPECT_FALSE(SendRequestByMail(&request, &carol, HGLOBAL(), 0, HGLOBAL(), 0)) << "the delivery fails";
    EXPECT_TRUE(mail_.Mailbox(kDanaMail).empty());
}

}  // namespace
