// Meetings in messages and in the users' meeting stores: what goes in comes back, and a file
// whose meeting headers are not sound is not taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_contents.h"
#include "mail_fixture.h"

namespace mail {
// Failures show the meeting field by field.
void PrintTo(const Meeting& m, std::ostream* out) {
    *out << m.kind << " | " << m.id << " | " << m.description.value_or("(none)") << " | " << m.start << " | " << m.end;
    for (const MeetingAttendee& a : m.attendees) {
        *out << " | " << a.kind << " " << a.status << " " << a.person.recipientClass << " [" << a.person.name << "] <"
             << a.person.address << ">";
    }
}
}  // namespace mail

namespace {

using MeetingMessages = MailTest;

const mail::User kAliceUser{kAlice.mailbox, kAlice.displayName};
const mail::User kBobUser{kBob.mailbox, kBob.displayName};

mail::Meeting Review() {
    mail::Meeting meeting;
    meeting.kind = "OrganizedMeeting";
    meeting.id = "000000000007";
    meeting.description = "Review: Zo\xc3\xab's plan";
    meeting.start = "2025/03/14 10:00";
    meeting.end = "2025/03/14 24:00";
    meeting.attendees.push_back({"Individual", {mail::kTo, "Bob Baker", "bob"}, 1});
    meeting.attendees.push_back({"Individual", {mail::kTo, "Zo\xc3\xab \"Z\" Young", "zoe@far.example"}, 0});
    return meeting;
}

mail::Message Request() {
    mail::Message message;
    message.messageClass = "IPM.Microsoft Schedule.MtgReq";
    message.subject = "Review";
    message.note = "Please come.";
    message.flags = 0x10000;
    message.recipients.push_back({mail::kTo, "Bob Baker", "bob"});
    message.meeting = Review();
    return message;
}

TEST_F(MeetingMessages, AMeetingDeliveredComesBackWhole) {
    std::string id;
    ASSERT_EQ(office().Deliver(kAliceUser, Request(), &id), mail::Status::ok);
    mail::Message read;
    ASSERT_EQ(office().Read(kBobUser, id, read), mail::Status::ok);
    ASSERT_TRUE(read.meeting);
    EXPECT_EQ(*read.meeting, Review());
    EXPECT_EQ(read.flags, 0x10000u | mail::kUnread);
    const std::string text = FileBytes(MessageFile("bob", id)).value_or("");
    EXPECT_NE(text.find("X-Corvan-Meeting-Start: 2025/03/14 10:00"), std::string::npos) << text;
    EXPECT_NE(text.find("X-Corvan-Meeting-Attendee: Individual 1 Bob Baker <bob>"), std::string::npos) << text;
}

TEST_F(MeetingMessages, AnOrdinaryMessageHasNoMeeting) {
    mail::Message plain = Request();
    plain.meeting.reset();
    std::string id;
    ASSERT_EQ(office().Deliver(kAliceUser, plain, &id), mail::Status::ok);
    mail::Message read;
    ASSERT_EQ(office().Read(kBobUser, id, read), mail::Status::ok);
    EXPECT_FALSE(read.meeting);
}

TEST_F(MeetingMessages, AFileWithUnsoundMeetingHeadersIsNotTaken) {
    std::string id;
    ASSERT_EQ(office().Deliver(kAliceUser, Request(), &id), mail::Status::ok);
    const std::string good = FileBytes(MessageFile("bob", id)).value_or("");
    ASSERT_FALSE(good.empty());
    const std::string start = "X-Corvan-Meeting-Start: 2025/03/14 10:00";
    const std::string attendee = "X-Corvan-Meeting-Attendee: Individual 1 Bob Baker <bob>";
    struct Case {
        const char* what;
        std::string from;
        std::string to;
    };
    const Case cases[] = {
        {"a month 13", start, "X-Corvan-Meeting-Start: 2025/13/14 10:00"},
        {"a time that is no time", start, "X-Corvan-Meeting-Start: soon"},
        {"a second start", start, start + "\nX-Corvan-Meeting-Start: 2025/03/15 10:00"},
        {"a meeting without its kind", "X-Corvan-Meeting-Kind: OrganizedMeeting", "X-Other: x"},
        {"a kind that is no word", "X-Corvan-Meeting-Kind: OrganizedMeeting", "X-Corvan-Meeting-Kind: a b;c"},
        {"a status that is no number", attendee, "X-Corvan-Meeting-Attendee: Individual yes Bob Baker <bob>"},
        {"an attendee without an address", attendee, "X-Corvan-Meeting-Attendee: Individual 1"},
        {"an attendee of two addresses", attendee, "X-Corvan-Meeting-Attendee: Individual 1 <a>, <b>"},
        {"a description too long", "X-Corvan-Meeting-Description: ",
         "X-Corvan-Meeting-Description: " + std::string(300, 'd')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bad = good;
        const std::size_t at = bad.find(c.from);
        ASSERT_NE(at, std::string::npos);
        bad.replace(at, c.from.size(), c.to);
        const std::string dropped = MailboxDir("bob") + "/new/1799999999.dropped.host";
        WriteFileBytes(dropped, bad);
        EXPECT_EQ(office().MessageIds(kBobUser), std::vector<std::string>{id}) << "the dropped file is not taken";
        std::filesystem::remove(dropped);
    }
}

TEST_F(MeetingMessages, TheMeetingStoreKeepsEachAppointmentUnderANewId) {
    mail::Meeting first = Review();
    first.id.clear();
    std::string firstId, secondId;
    ASSERT_EQ(office().SaveMeeting(kAliceUser, first, &firstId), mail::Status::ok);
    ASSERT_EQ(office().SaveMeeting(kAliceUser, first, &secondId), mail::Status::ok);
    EXPECT_TRUE(mail::IsMessageId(firstId));
    EXPECT_LT(firstId, secondId);
    mail::Meeting read;
    ASSERT_EQ(office().ReadMeeting(kAliceUser, firstId, read), mail::Status::ok);
    first.id = firstId;
    EXPECT_EQ(read, first);
    EXPECT_EQ(office().ReadMeeting(kBobUser, firstId, read), mail::Status::notFound) << "each user has his own store";
    EXPECT_EQ(office().ReadMeeting(kAliceUser, "../x", read), mail::Status::notFound);

    mail::Meeting unsound = Review();
    unsound.end = "2025/03/14 25:00";
    EXPECT_EQ(office().SaveMeeting(kAliceUser, unsound, nullptr), mail::Status::refused);
}

}  // namespace
