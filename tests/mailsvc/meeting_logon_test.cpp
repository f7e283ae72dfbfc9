// The counted meeting log-on: one meeting session over the Simple MAPI log-on, kept while any
// caller holds a log-on, and begun again when the Simple MAPI session changes under it.
#include <gtest/gtest.h>

#include <filesystem>

#include "email_fixture.h"
#include "outgoing_appointment.h"

namespace {

class MeetingLogon : public EmailTest {
protected:
    // The library starts here, so a test may choose its library directory first.
    static SHORT LogInAnna() {
        SETLOGINPARAMS(kMapiServiceId, kAnna.mailbox, kAnna.password, 1);
        return LOGINSERVICES();
    }
    int Begun() const { return TraceLines("call SPLUSBeginSession anna 0"); }
    int Ended() const { return TraceLines("call SPLUSEndSession"); }
    // A save needs the meeting session: it tells whether one is open.
    static bool SessionOpen() {
        OutgoingAppointment review("Review", "2025/03/14 09:00", "2025/03/14 10:00");
        char id[256] = {};
        return SAVEEMLAPPT(review.record(), id) != FALSE && mail::IsMessageId(id);
    }
};

TEST_F(MeetingLogon, TwoLogOnsShareOneSessionUntilTheSecondLogOff) {
    ASSERT_EQ(LogInAnna(), 1);
    EXPECT_TRUE(LOGONEMLSCHEDULE());
    EXPECT_TRUE(LOGONEMLSCHEDULE());
    EXPECT_EQ(Begun(), 1);
    EXPECT_TRUE(LOGOFFEMLSCHEDULE());
    EXPECT_EQ(Ended(), 0) << "the other caller still holds a log-on";
    EXPECT_TRUE(SessionOpen());
    EXPECT_TRUE(LOGOFFEMLSCHEDULE());
    EXPECT_EQ(TraceLines("call SPLUSEndSession anna 0"), 1);
    EXPECT_FALSE(SessionOpen());
    EXPECT_FALSE(LOGOFFEMLSCHEDULE()) << "nothing left to release";
    LOGOUTSERVICES();
}

TEST_F(MeetingLogon, AnUnmatchedLogOffChangesNothingAndAPairAfterItLeavesNoSession) {
    ASSERT_EQ(LogInAnna(), 1);
    EXPECT_FALSE(LOGOFFEMLSCHEDULE());
    EXPECT_TRUE(LOGONEMLSCHEDULE());
    EXPECT_EQ(Begun(), 1) << "the log-on after the stray log-off begins the session";
    EXPECT_TRUE(LOGOFFEMLSCHEDULE());
    EXPECT_EQ(Ended(), 1);
    EXPECT_FALSE(SessionOpen());
    LOGOUTSERVICES();
}

TEST_F(MeetingLogon, WithoutASimpleMapiLogOnThereIsNoMeetingSession) {
    SETLOGINPARAMS(kMapiServiceId, kAnna.mailbox, kAnna.password, 0);
    EXPECT_EQ(LOGINSERVICES(), 0);
    EXPECT_FALSE(LOGONEMLSCHEDULE()) << "Simple MAPI is not logged on";
    EXPECT_EQ(TraceLines("call SPLUSBeginSession"), 0);
    EXPECT_FALSE(LOGOFFEMLSCHEDULE()) << "the failed log-on was not counted";
    EXPECT_FALSE(SessionOpen());
    LOGOUTSERVICES();
}

TEST_F(MeetingLogon, WithoutTheMeetingLibraryTheLogOnFails) {
    // A library directory with the Simple MAPI library alone.
    const std::filesystem::path lib = scratch() / "lib";
    std::filesystem::create_directory(lib);
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe");
    std::filesystem::create_symlink(std::filesystem::canonical(program.parent_path() / "../lib/libmapi.so"),
                                    lib / "libmapi.so");
    layer::SetLibraryDirectory(lib.string());
    ASSERT_EQ(LogInAnna(), 1);
    EXPECT_FALSE(LOGONEMLSCHEDULE());
    EXPECT_FALSE(SessionOpen());
    OutgoingAppointment review("Review", "2025/03/14 09:00", "2025/03/14 10:00");
    EXPECT_FALSE(SENDEMLAPPT(review.record(), "Review", "", nullptr, 0));
    EXPECT_NE(DISPOSESPLUSBUFFER(review.record()), 0u);
    LOGOUTSERVICES();
}

TEST_F(MeetingLogon, ASimpleMapiSessionThatChangesGetsAMeetingSessionOfItsOwn) {
    ASSERT_EQ(LogInAnna(), 1);
    ASSERT_TRUE(LOGONEMLSCHEDULE());
    ASSERT_TRUE(SessionOpen());
    // The forced download logs Simple MAPI off and on: the old session is gone.
    GETNUMUNREAD(MAPI_FORCE_DOWNLOAD);
    EXPECT_EQ(TraceLines("session open"), 2);
    EXPECT_TRUE(SessionOpen()) << "the meeting session follows the new log-on";
    EXPECT_EQ(Begun(), 2);
    EXPECT_EQ(Ended(), 1);
    EXPECT_TRUE(LOGONEMLSCHEDULE());
    EXPECT_EQ(Begun(), 2) << "a counted log-on over an unchanged session begins nothing";
    EXPECT_TRUE(LOGOFFEMLSCHEDULE());
    EXPECT_TRUE(LOGOFFEMLSCHEDULE()) << "the session begun over the new log-on is ended";
    EXPECT_EQ(TraceLines("call SPLUSEndSession anna 0"), 1);
    LOGOUTSERVICES();
}

}  // namespace
