// The meeting library: sessions over Simple MAPI sessions, requests sent by one user and read by
// another in other processes, responses, the users' own meeting stores and what is refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "outgoing_record.h"
#include "splus_fixture.h"

namespace {

using SplusMeetings = SplusTest;

// Drives the meeting library through its bound functions, with office() as a second view of what
// was really stored. ReviewFor and RequestTo build an appointment and the message that carries it,
// and FirstOfClass finds what arrived. The full path is to log on, begin a meeting session, save
// the appointment and send it, then log on as the invitee, read message and appointment together
// and free both. Sending and reading take the Simple MAPI session, while saving and ending take
// the handle that BeginSession gave.
const mail::User kAliceUser{kAlice.mailbox, kAlice.displayName};
const mail::User kCarolUser{kCarol.mailbox, kCarol.displayName};

OutgoingAppointment ReviewFor(const TestUser& attendee) {
    OutgoingAppointment review("Review", "2025/03/14 09:00", "2025/03/14 10:00");
    review.Attendee(attendee.displayName, attendee.mailbox);
    return review;
}

// The request claims to come from Mallory, so a reader who sees Alice knows that the sender was
// taken from the session. Its note is the text that later comes back as the appointment's note.
OutgoingRecord RequestTo(const TestUser& invitee) {
    OutgoingRecord request;
    request.Subject("Review").Note("Appointment Request:\nDescription:  Review").Class(kMeetingRequestClass);
    request.Flags(kMeetingRequestFlag).To(invitee.mailbox).ClaimOriginator("Mallory", "mallory");
    return request;
}

// The first message of the class in the user's mailbox; empty when there is none.
std::string FirstOfClass(const MapiEntryPoints& mapi, LHANDLE session, const char* messageClass) {
    // The same zeroed buffer is the starting point and the result: an empty id starts the search
    // at the beginning, and the found id is written over it. A null class matches messages of any
    // class.
    char id[kMapiMessageIdSize] = {};
    return mapi.FindNext(session, 0, const_cast<LPSTR>(messageClass), id, 0, 0, id) == SUCCESS_SUCCESS ? id : "";
}

TEST_F(SplusMeetings, ARequestSentByOneUserIsReadBackByAnotherWithItsAppointment) {
    // The sender runs in a process of its own, so the invitee can learn of the meeting only from
    // what was stored on disk. Assertions made in the child would not reach this process, so
    // failures are gathered as text and an empty string means success.
    const std::string sent = ChildProcess([&] {
        Checks checks;
        LHANDLE alice = LogOn(mapi(), kAlice);
        SPLUSSESSION meetings = 0;
        checks.Equal(splus().BeginSession(alice, 0, 0, 0, &meetings), SUCCESS_SUCCESS, "begin");
        OutgoingAppointment review = ReviewFor(kCarol);
        char id[256] = {};
        checks.Equal(splus().SaveAppt(meetings, 0, 0, review.record(), 0, 0, id), SUCCESS_SUCCESS, "save");
        checks.True(mail::IsMessageId(id), "the saved id is 12 digits");
        // The id from SaveAppt goes into the appointment before it is sent; this ties the request
        // to the entry in Alice's store, which is looked up at the end of the test.
        review.Id(id);
        OutgoingRecord request = RequestTo(kCarol);
        checks.Equal(splus().SendMeeting(alice, 0, request.record(), review.record(), 0, 0), SUCCESS_SUCCESS, "send");
        checks.Equal(splus().EndSession(meetings, 0, 0, 0), SUCCESS_SUCCESS, "end");
        checks.Equal(mapi().Logoff(alice, 0, 0, 0), SUCCESS_SUCCESS, "log-off");
        return checks.failures();
    }).Wait();
    ASSERT_EQ(sent, "");

    LHANDLE carol = LogOn(mapi(), kCarol);
    std::string id = FirstOfClass(mapi(), carol, kMeetingRequestClass);
    ASSERT_FALSE(id.empty());
    MapiMessage* message = nullptr;
    EMLAPPT* appointment = nullptr;
    // MAPI_PEEK reads without marking the message as read, which the flags below and the later
    // search for unread mail confirm.
    ASSERT_EQ(splus().ReadMeeting(carol, 0, id.data(), MAPI_PEEK, 0, &message, &appointment), SUCCESS_SUCCESS);
    ASSERT_NE(message, nullptr);
    ASSERT_NE(appointment, nullptr);
    EXPECT_STREQ(message->lpszSubject, "Review");
    EXPECT_STREQ(message->lpszMessageType, kMeetingRequestClass);
    EXPECT_EQ(message->flFlags, kMeetingRequestFlag | MAPI_UNREAD);
    ASSERT_NE(message->lpOriginator, nullptr);
    EXPECT_STREQ(message->lpOriginator->lpszName, kAlice.displayName) << "stamped from the session";
    EXPECT_STREQ(message->lpOriginator->lpszAddress, kAlice.mailbox);
    EXPECT_STREQ(appointment->lpszKind, kOrganizedMeetingKind);
    EXPECT_STREQ(appointment->lpszDescription, "Review");
    EXPECT_STREQ(appointment->lpszStart, "2025/03/14 09:00");
    EXPECT_STREQ(appointment->lpszEnd, "2025/03/14 10:00");
    // ReviewFor sets no note on the appointment, so this text was taken from the note of the
    // message.
    EXPECT_STREQ(appointment->lpszNoteText, "Appointment Request:\nDescription:  Review");
    EXPECT_EQ(appointment->hNoteText, HGLOBAL{});
    ASSERT_NE(appointment->lpszApptId, nullptr);
    // Copied into a string because the id lies in the appointment's buffer, which is freed before
    // the id is used again.
    const std::string organizersId = appointment->lpszApptId;
    ASSERT_EQ(appointment->nAttendees, 1);
    EXPECT_STREQ(appointment->lpAttendees[0].lpszKind, kIndividualAttendeeKind);
    EXPECT_EQ(appointment->lpAttendees[0].ulStatus, 1u);
    EXPECT_STREQ(appointment->lpAttendees[0].lpRecip->lpszName, kCarol.displayName);
    EXPECT_STREQ(appointment->lpAttendees[0].lpRecip->lpszAddress, kCarol.mailbox);
    // Message and appointment are separate buffers: freeing the first leaves the second to be
    // freed by its own call.
    EXPECT_EQ(splus().FreeBuffer(message), SUCCESS_SUCCESS);
    EXPECT_EQ(splus().FreeBuffer(appointment), SUCCESS_SUCCESS);
    EXPECT_NE(splus().FreeBuffer(appointment), SUCCESS_SUCCESS) << "a buffer goes back once";

    char unread[kMapiMessageIdSize] = {};
    EXPECT_EQ(mapi().FindNext(carol, 0, nullptr, unread, MAPI_UNREAD_ONLY, 0, unread), SUCCESS_SUCCESS)
        << "a peek leaves it unread";
    ASSERT_EQ(splus().ReadMeeting(carol, 0, id.data(), 0, 0, &message, &appointment), SUCCESS_SUCCESS);
    splus().FreeBuffer(message);
    splus().FreeBuffer(appointment);
    // The earlier search left a found id in this buffer. Unless it is cleared, the next search
    // would start after that message and could find nothing even if the message were still unread.
    std::memset(unread, 0, sizeof unread);
    EXPECT_EQ(mapi().FindNext(carol, 0, nullptr, unread, MAPI_UNREAD_ONLY, 0, unread), MAPI_E_NO_MESSAGES);

    mail::Meeting stored;
    ASSERT_EQ(office().ReadMeeting(kAliceUser, organizersId, stored), mail::Status::ok)
        << "the organiser's store keeps the appointment the request names";
    EXPECT_EQ(stored.start, "2025/03/14 09:00");
    // Meeting stores are kept per user: Alice's id finds nothing in Carol's, even though Carol
    // received the request.
    EXPECT_EQ(office().ReadMeeting(kCarolUser, organizersId, stored), mail::Status::notFound);
}

TEST_F(SplusMeetings, ResponsesCarryTheirClassAndTheAppointmentBack) {
    LHANDLE alice = LogOn(mapi(), kAlice);
    LHANDLE carol = LogOn(mapi(), kCarol);
    for (const char* responseClass : {kMeetingAcceptedClass, kMeetingDeclinedClass}) {
        SCOPED_TRACE(responseClass);
        OutgoingRecord response;
        response.Subject(std::string("YES:  Review")).Class(responseClass).To(kAlice.mailbox);
        OutgoingAppointment review = ReviewFor(kCarol);
        ASSERT_EQ(splus().SendMeeting(carol, 0, response.record(), review.record(), 0, 0), SUCCESS_SUCCESS);
        // The search is by class, so the acceptance from the first round, still in the mailbox, is
        // not picked up in the second. The subject says "YES" both times; it is the class that
        // tells the responses apart.
        std::string id = FirstOfClass(mapi(), alice, responseClass);
        ASSERT_FALSE(id.empty());
        MapiMessage* message = nullptr;
        EMLAPPT* appointment = nullptr;
        ASSERT_EQ(splus().ReadMeeting(alice, 0, id.data(), 0, 0, &message, &appointment), SUCCESS_SUCCESS);
        EXPECT_STREQ(message->lpszMessageType, responseClass);
        EXPECT_STREQ(message->lpOriginator->lpszAddress, kCarol.mailbox);
        EXPECT_STREQ(appointment->lpszEnd, "2025/03/14 10:00");
        EXPECT_EQ(appointment->lpszNoteText, nullptr) << "a response without a text has no note";
        splus().FreeBuffer(message);
        splus().FreeBuffer(appointment);
    }
}

TEST_F(SplusMeetings, WhatIsNotAMeetingIsRefusedAndNothingGoesOut) {
    LHANDLE alice = LogOn(mapi(), kAlice);
    struct Case {
        const char* what;
        const char* messageClass;
        const char* start;
        ULONG expected;
    };
    // The class and the start time are checked separately and fail with different codes.
    // "2025/13/14 09:00" has the right shape, so the month's range must be checked as well as the
    // pattern.
    const Case cases[] = {
        {"an ordinary class", "IPM.Note", "2025/03/14 09:00", MAPI_E_TYPE_NOT_SUPPORTED},
        {"no class", nullptr, "2025/03/14 09:00", MAPI_E_TYPE_NOT_SUPPORTED},
        {"a start that is no time", kMeetingRequestClass, "tomorrow", MAPI_E_FAILURE},
        {"a month 13", kMeetingRequestClass, "2025/13/14 09:00", MAPI_E_FAILURE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OutgoingRecord request;
        request.Subject("Review").To(kCarol.mailbox);
        if (c.messageClass != nullptr) request.Class(c.messageClass);
        OutgoingAppointment review = ReviewFor(kCarol);
        review.Start(c.start);
        EXPECT_EQ(splus().SendMeeting(alice, 0, request.record(), review.record(), 0, 0), c.expected);
    }
    OutgoingRecord request = RequestTo(kCarol);
    EXPECT_EQ(splus().SendMeeting(alice, 0, request.record(), nullptr, 0, 0), MAPI_E_FAILURE) << "no appointment";
    // The temporary appointment lives until the end of the full expression, so the record pointer
    // stays valid throughout the call.
    EXPECT_EQ(splus().SendMeeting(0, 0, request.record(), ReviewFor(kCarol).record(), 0, 0), MAPI_E_INVALID_SESSION);
    // This has to come before the ordinary message below is sent, which puts mail into the same
    // mailbox.
    EXPECT_TRUE(office().MessageIds(kCarolUser).empty());

    // An ordinary message cannot be read as a meeting, and the attempt leaves it unread.
    OutgoingRecord plain;
    plain.Subject("Lunch").To(kCarol.mailbox);
    ASSERT_EQ(mapi().SendMail(alice, 0, plain.record(), 0, 0), SUCCESS_SUCCESS);
    LHANDLE carol = LogOn(mapi(), kCarol);
    std::string id = FirstOfClass(mapi(), carol, nullptr);
    MapiMessage* message = nullptr;
    EMLAPPT* appointment = nullptr;
    // On refusal both pointers stay null, so the caller has nothing to free.
    EXPECT_EQ(splus().ReadMeeting(carol, 0, id.data(), 0, 0, &message, &appointment), MAPI_E_TYPE_NOT_SUPPORTED);
    EXPECT_EQ(message, nullptr);
    EXPECT_EQ(appointment, nullptr);
    char unread[kMapiMessageIdSize] = {};
    EXPECT_EQ(mapi().FindNext(carol, 0, nullptr, unread, MAPI_UNREAD_ONLY, 0, unread), SUCCESS_SUCCESS);
    // The id is well formed but names no message, which gives a different code from a message of
    // the wrong class.
    EXPECT_EQ(splus().ReadMeeting(carol, 0, const_cast<LPSTR>("000000009999"), 0, 0, &message, &appointment),
              MAPI_E_INVALID_MESSAGE);
}

TEST_F(SplusMeetings, AMeetingSessionLivesOnlyAsLongAsItsSimpleMapiSession) {
    // Starting from 7 shows that a failed BeginSession sets the handle to 0 and does not leave the
    // old value standing.
    SPLUSSESSION meetings = 7;
    EXPECT_EQ(splus().BeginSession(12345, 0, 0, 0, &meetings), MAPI_E_INVALID_SESSION);
    EXPECT_EQ(meetings, 0u);
    LHANDLE alice = LogOn(mapi(), kAlice);
    ASSERT_EQ(splus().BeginSession(alice, 0, 0, 0, &meetings), SUCCESS_SUCCESS);
    EXPECT_NE(meetings, 0u);
    char id[256] = {};
    ASSERT_EQ(splus().SaveAppt(meetings, 0, 0, ReviewFor(kCarol).record(), 0, 0, id), SUCCESS_SUCCESS);
    mail::Meeting stored;
    ASSERT_EQ(office().ReadMeeting(kAliceUser, id, stored), mail::Status::ok);
    EXPECT_EQ(stored.id, id);
    EXPECT_EQ(stored.description, "Review");

    // Logging off is enough to end the meeting session, with no call to EndSession. The old handle
    // is then refused for saving and for ending alike, and a repeated EndSession gets the same
    // answer.
    ASSERT_EQ(mapi().Logoff(alice, 0, 0, 0), SUCCESS_SUCCESS);
    EXPECT_EQ(splus().SaveAppt(meetings, 0, 0, ReviewFor(kCarol).record(), 0, 0, id), MAPI_E_INVALID_SESSION);
    EXPECT_EQ(splus().EndSession(meetings, 0, 0, 0), MAPI_E_INVALID_SESSION);
    EXPECT_EQ(splus().EndSession(meetings, 0, 0, 0), MAPI_E_INVALID_SESSION);
}

}  // namespace
