// RESPONDSPLUSAPPT between two users in two processes: Anna's meeting request is answered at
// Ben's in the meeting reply dialog, yes or no, and the answer reaches Anna with its class, its
// subject and the appointment.
#include <gtest/gtest.h>

#include <string>

#include "meeting_fixture.h"
#include "mail_fixture.h"
#include "mailsvc/compose_ids.h"
#include "outgoing_appointment.h"
#include "script_checks.h"

namespace {

namespace script = layer::script;

constexpr char kRequestText[] = "Appointment Request:\nDescription:  Review";
constexpr char kIncludeOriginal[] = "Include original message in reply?";

class MeetingResponse : public MeetingTest {
protected:
    // Anna's request to Ben, from a process of her own.
    static std::string SendRequest() {
        return ChildProcess([] {
            if (!LogIn(kAnna)) return std::string("Anna's log-ons failed");
            OutgoingAppointment review("Review", "2025/03/14 09:00", "2025/03/14 10:00");
            review.Attendee(kBen.displayName, kBen.mailbox);
            MapiRecipDesc ben{0, MAPI_TO, const_cast<LPSTR>(kBen.displayName), const_cast<LPSTR>(kBen.mailbox), 0,
                              nullptr};
            const bool sent = SENDEMLAPPT(review.record(), "Review", kRequestText, &ben, 1);
            LogOut();
            return sent ? std::string() : std::string("not sent");
        }).Wait();
    }
    // Ben answers in a process of his own; the failures the child met.
    static std::string Answer(SHORT response, int includeOriginal, const std::string& typed) {
        return ChildProcess([=] {
            Checks checks;
            checks.True(LogIn(kBen), "Ben's log-ons");
            script::ExpectBox(kIncludeOriginal).Then(script::Answer(includeOriginal));
            script::ExpectDialog(IDD_MEETING_REPLY)
                .Inspect("the reply as prepared",
                         [&checks](HWND dialog) {
                             char title[64] = {};
                             GetWindowText(dialog, title, sizeof title);
                             checks.Equal(std::string(title), std::string("Compose Message"), "title");
                             checks.True(!IsWindowEnabled(GetDlgItem(dialog, IDC_COMPOSE_SUBJECT)), "subject locked");
                             checks.True(IsWindowEnabled(GetDlgItem(dialog, IDC_COMPOSE_TEXT)), "text open");
                         })
                .Then(script::Do("type the answer", [typed](const script::ModalInfo& modal) {
                    SetDlgItemText(modal.window, IDC_COMPOSE_TEXT,
                                   (typed + GetTextOf(modal.window, IDC_COMPOSE_TEXT)).c_str());
                    return std::string();
                }))
                .Click(IDOK);
            checks.True(RESPONDSPLUSAPPT(FirstMessageId().c_str(), response, HWND()), "the answer was sent");
            checks.True(!layer::script::HasPending(), "the script was played out");
            LogOut();
            return checks.failures();
        }).Wait();
    }
    static std::string GetTextOf(HWND dialog, int id) {
        char text[2048] = {};
        GetDlgItemText(dialog, id, text, sizeof text);
        return text;
    }
};

TEST_F(MeetingResponse, AYesWithTheRequestQuotedReachesTheOrganiser) {
    ASSERT_EQ(SendRequest(), "");
    ASSERT_EQ(Answer(0, IDYES, "I will come.   \r\n"), "");

    ASSERT_TRUE(LogIn(kAnna));
    MapiMessage* message = nullptr;
    EMLAPPT* appointment = nullptr;
    ASSERT_TRUE(READEMLMEETING(FirstMessageId().c_str(), &message, &appointment));
    EXPECT_STREQ(message->lpszMessageType, kMeetingAcceptedClass);
    EXPECT_STREQ(message->lpszSubject, "YES:  Review");
    EXPECT_STREQ(message->lpOriginator->lpszAddress, kBen.mailbox);
    const std::string text = message->lpszNoteText;
    EXPECT_TRUE(text.starts_with("I will come.   \r\n\r\n--------------------\r\nFrom:  Anna Adams\r\nSubject:  Review\r\n"
                                 "Message Date:  "))
        << text;
    EXPECT_NE(text.find("\r\nAppointment Start:  2025/03/14 09:00\r\nAppointment End:  2025/03/14 10:00\r\n\r\n" +
                        std::string(kRequestText)),
              std::string::npos)
        << text;
    EXPECT_STREQ(appointment->lpszStart, "2025/03/14 09:00");
    DISPOSESPLUSBUFFER(message);
    DISPOSESPLUSBUFFER(appointment);
    LogOut();
}

TEST_F(MeetingResponse, ANoWithoutTheRequestGoesWithAnEmptyText) {
    ASSERT_EQ(SendRequest(), "");
    ASSERT_EQ(Answer(1, IDNO, "  \r\n "), "");

    ASSERT_TRUE(LogIn(kAnna));
    MapiMessage* message = nullptr;
    EMLAPPT* appointment = nullptr;
    ASSERT_TRUE(READEMLMEETING(FirstMessageId().c_str(), &message, &appointment));
    EXPECT_STREQ(message->lpszMessageType, kMeetingDeclinedClass);
    EXPECT_STREQ(message->lpszSubject, "NO:  Review");
    EXPECT_STREQ(message->lpszNoteText, "") << "trailing blanks are cut";
    DISPOSESPLUSBUFFER(message);
    DISPOSESPLUSBUFFER(appointment);
    LogOut();
}

TEST_F(MeetingResponse, AnAnswerThatCannotBeMailedIsReportedAndNotSent) {
    ASSERT_EQ(SendRequest(), "");
    ASSERT_TRUE(LogIn(kBen));
    // A response that is neither yes nor no has no class: the meeting library refuses it.
    script::ExpectBox(kIncludeOriginal).Then(script::Answer(IDNO));
    script::ExpectDialog(IDD_MEETING_REPLY).Click(IDOK).Click(IDCANCEL);
    script::ExpectBox("The message could not be sent through Microsoft\xAE Mail.  It was not sent to the names still "
                      "listed.")
        .Then(script::Answer(IDOK));
    EXPECT_FALSE(RESPONDSPLUSAPPT(FirstMessageId().c_str(), 2, HWND()));
    EXPECT_SCRIPT_DONE();
    LogOut();
    ASSERT_TRUE(LogIn(kAnna));
    EXPECT_EQ(FirstMessageId(), "") << "nothing reached Anna";
    LogOut();
}

TEST_F(MeetingResponse, AMessageThatIsNoMeetingIsNotAnswered) {
    ASSERT_TRUE(LogIn(kBen));
    EXPECT_FALSE(RESPONDSPLUSAPPT("000000000001", 0, HWND()));
    EXPECT_SCRIPT_DONE();
    LogOut();
}

}  // namespace
