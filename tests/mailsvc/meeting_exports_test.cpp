// The meeting exports between two users in two processes: Anna sends a meeting request as the
// group-scheduling module does, Ben reads it back with its appointment, and a response goes back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "meeting_fixture.h"
#include "mail_fixture.h"
#include "outgoing_appointment.h"
#include "outgoing_record.h"

namespace {

using MeetingExports = MeetingTest;

constexpr char kNote[] = "Appointment Request:\nDescription:  Review";

// Anna's request to Ben, sent from a process of her own; the failures it met.
std::string SendRequestFromAnna(const char* note) {
    return ChildProcess([note] {
        Checks checks;
        SETLOGINPARAMS(kMapiServiceId, kAnna.mailbox, kAnna.password, 1);
        checks.Equal(LOGINSERVICES(), 1, "Anna's log-in");
        checks.True(LOGONEMLSCHEDULE(), "Anna's meeting log-on");
        OutgoingAppointment review("Review", "2025/03/14 09:00", "2025/03/14 10:00");
        review.Attendee(kBen.displayName, kBen.mailbox);
        EMLAPPT* appointment = review.record();
        char mine[] = "callers-own";
        appointment->lpszApptId = mine;
        MapiRecipDesc ben{0, MAPI_TO, const_cast<LPSTR>(kBen.displayName), const_cast<LPSTR>(kBen.mailbox), 0, nullptr};
        checks.True(SENDEMLAPPT(appointment, "Review", note, &ben, 1), "the request was sent");
        checks.True(appointment->lpszApptId == mine, "the caller's id field is his again");
        LOGOFFEMLSCHEDULE();
        LOGOUTSERVICES();
        return checks.failures();
    }).Wait();
}

TEST_F(MeetingExports, AnnasRequestIsReadAtBensWithItsAppointmentAndNote) {
    ASSERT_EQ(SendRequestFromAnna(kNote), "");
    ASSERT_TRUE(LogIn(kBen));
    std::string id = FirstMessageId();
    ASSERT_FALSE(id.empty());

    EMLAPPT* appointment = nullptr;
    ASSERT_TRUE(READEMLAPPT(id.c_str(), &appointment));
    EXPECT_STREQ(appointment->lpszDescription, "Review");
    EXPECT_STREQ(appointment->lpszStart, "2025/03/14 09:00");
    EXPECT_STREQ(appointment->lpszEnd, "2025/03/14 10:00");
    ASSERT_NE(appointment->lpszApptId, nullptr);
    EXPECT_TRUE(mail::IsMessageId(appointment->lpszApptId)) << "the id of the appointment Anna saved";
    EXPECT_STREQ(appointment->lpszNoteText, kNote) << "the meeting library's own note is left as it is";
    ASSERT_NE(appointment->hNoteText, HGLOBAL());
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(appointment->hNoteText)), kNote);
    EXPECT_EQ(GlobalSize(appointment->hNoteText), sizeof kNote);
    GlobalUnlock(appointment->hNoteText);
    HGLOBAL note = appointment->hNoteText;
    EXPECT_EQ(DISPOSESPLUSBUFFER(appointment), 0u);
    EXPECT_NE(DISPOSESPLUSBUFFER(appointment), 0u) << "a buffer goes back once";
    EXPECT_EQ(GlobalFree(note), HGLOBAL()) << "the text block is the caller's, untouched by the free";
    EXPECT_EQ(GETNUMUNREAD(0), 1) << "the request stays unread";

    MapiMessage* message = nullptr;
    ASSERT_TRUE(READEMLMEETING(id.c_str(), &message, &appointment));
    EXPECT_STREQ(message->lpszMessageType, kMeetingRequestClass);
    EXPECT_EQ(message->flFlags & ~MAPI_UNREAD, kMeetingRequestFlag);
    EXPECT_STREQ(message->lpszSubject, "Review");
    ASSERT_NE(message->lpOriginator, nullptr);
    EXPECT_STREQ(message->lpOriginator->lpszName, kAnna.displayName);
    ASSERT_EQ(appointment->nAttendees, 1);
    EXPECT_STREQ(appointment->lpAttendees[0].lpRecip->lpszAddress, kBen.mailbox);
    EXPECT_EQ(DISPOSESPLUSBUFFER(message), 0u);
    EXPECT_EQ(DISPOSESPLUSBUFFER(appointment), 0u);
    EXPECT_EQ(GETNUMUNREAD(0), 0) << "read without peeking";
    LogOut();
}

TEST_F(MeetingExports, ARequestWithoutTextGivesNoTextBlock) {
    ASSERT_EQ(SendRequestFromAnna(nullptr), "");
    ASSERT_TRUE(LogIn(kBen));
    EMLAPPT* appointment = nullptr;
    ASSERT_TRUE(READEMLAPPT(FirstMessageId().c_str(), &appointment));
    EXPECT_EQ(appointment->hNoteText, HGLOBAL());
    EXPECT_EQ(appointment->lpszNoteText, nullptr);
    EXPECT_EQ(DISPOSESPLUSBUFFER(appointment), 0u);
    LogOut();
}

TEST_F(MeetingExports, AResponseSentWithTheAppointmentReachesTheOrganiser) {
    ASSERT_EQ(SendRequestFromAnna(kNote), "");
    const std::string answered = ChildProcess([] {
        Checks checks;
        SETLOGINPARAMS(kMapiServiceId, kBen.mailbox, kBen.password, 1);
        checks.True(LOGINSERVICES() == 1 && LOGONEMLSCHEDULE(), "Ben's log-ons");
        EmlEnumRef ref;
        RESETENUMREF(&ref);
        checks.True(ENUMEMLMESSAGES(nullptr, 0, &ref), "the request is there");
        MapiMessage* request = nullptr;
        EMLAPPT* appointment = nullptr;
        checks.True(READEMLMEETING(reinterpret_cast<LPCSTR>(ref.position), &request, &appointment), "read");
        if (request == nullptr || appointment == nullptr) return checks.failures();
        OutgoingRecord response;
        response.Subject(std::string("YES:  ") + request->lpszSubject).Class(kMeetingAcceptedClass);
        response.To(request->lpOriginator->lpszAddress, request->lpOriginator->lpszName);
        checks.True(SENDEMLMEETING(response.record(), appointment), "the response was sent");
        DISPOSESPLUSBUFFER(request);
        DISPOSESPLUSBUFFER(appointment);
        LOGOFFEMLSCHEDULE();
        LOGOUTSERVICES();
        return checks.failures();
    }).Wait();
    ASSERT_EQ(answered, "");

    ASSERT_TRUE(LogIn(kAnna));
    MapiMessage* message = nullptr;
    EMLAPPT* appointment = nullptr;
    ASSERT_TRUE(READEMLMEETING(FirstMessageId().c_str(), &message, &appointment));
    EXPECT_STREQ(message->lpszMessageType, kMeetingAcceptedClass);
    EXPECT_STREQ(message->lpszSubject, "YES:  Review");
    EXPECT_STREQ(message->lpOriginator->lpszAddress, kBen.mailbox);
    EXPECT_STREQ(appointment->lpszStart, "2025/03/14 09:00");
    DISPOSESPLUSBUFFER(message);
    DISPOSESPLUSBUFFER(appointment);
    LogOut();
}

TEST_F(MeetingExports, WithoutAMeetingLogOnEveryExportFails) {
    OutgoingAppointment review("Review", "2025/03/14 09:00", "2025/03/14 10:00");
    MapiMessage* message = nullptr;
    EMLAPPT* appointment = nullptr;
    char id[256] = {};
    EXPECT_FALSE(READEMLAPPT("000000000001", &appointment));
    EXPECT_FALSE(READEMLMEETING("000000000001", &message, &appointment));
    EXPECT_FALSE(SAVEEMLAPPT(review.record(), id));
    EXPECT_FALSE(SENDEMLAPPT(review.record(), "Review", "", nullptr, 0));
    OutgoingRecord request;
    request.Class(kMeetingRequestClass).To(kBen.mailbox);
    EXPECT_FALSE(SENDEMLMEETING(request.record(), review.record()));
    EXPECT_EQ(TraceLines("call SPLUS"), 0) << "no call reaches the meeting library without a session";
}

TEST_F(MeetingExports, ARequestThatCannotBeDeliveredFails) {
    ASSERT_TRUE(LogIn(kAnna));
    OutgoingAppointment review("Review", "2025/03/14 09:00", "2025/03/14 10:00");
    MapiRecipDesc nobody{0, MAPI_TO, const_cast<LPSTR>("Nobody"), const_cast<LPSTR>("nobody"), 0, nullptr};
    EXPECT_FALSE(SENDEMLAPPT(review.record(), "Review", kNote, &nobody, 1));
    EXPECT_EQ(review.record()->lpszApptId, nullptr) << "the caller's id field is his again after a failure too";
    LogOut();
}

}  // namespace
