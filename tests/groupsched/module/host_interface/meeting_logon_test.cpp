// The module's meeting log-on: OPENMODULE logs on to the mail services and then to the meeting
// library, CLOSEMODULE logs off from both, whatever the log-on answered.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "mail/post_office.h"
#include "scratch_home.h"
#include "test_host.h"

namespace {

using testsupport::InChild;
using testsupport::TestHost;

using SetLoginParams = void (*)(SHORT, LPCSTR, LPCSTR, SHORT);

// Sets up a post office with one user, Ann, in the scratch home and points the mail services at it
// through the environment. They write a trace of their calls there, and the tests judge a session
// by counting its lines.
class ModuleMeetingLogon : public testing::Test {
protected:
    void SetUp() override {
        // Set before a test enters InChild, so that the variables are in place when the module is
        // loaded there.
        setenv("CORVAN_MAPI_POSTOFFICE", (home_.Root() / "po").c_str(), 1);
        setenv("CORVAN_MAPI_TRACE", trace().c_str(), 1);
        ASSERT_EQ(office_.AddUser("ann", "Ann Lee", "ann-Pass1"), mail::Status::ok);
    }
    void TearDown() override {
        unsetenv("CORVAN_MAPI_POSTOFFICE");
        unsetenv("CORVAN_MAPI_TRACE");
    }
    std::string trace() const { return (home_.Root() / "trace.txt").string(); }
    // Counts the lines that begin with the given text. A trace that was never written reads as
    // empty and counts 0.
    int TraceLines(const std::string& start) const {
        std::ifstream file(trace());
        int count = 0;
        for (std::string line; std::getline(file, line);) count += line.starts_with(start) ? 1 : 0;
        return count;
    }
    // Ann's log-in as the module's EMAIL keeps it, logged on at start-up or not.
    static void SaveAnnsLogin(SHORT startup) {
        // GetModuleHandle finds only a library that is already loaded, so this has to run after
        // TestHost has loaded the module, and before Open, which uses the saved log-in.
        auto save = reinterpret_cast<SetLoginParams>(GetProcAddress(GetModuleHandle("EMAIL.DLL"), "SETLOGINPARAMS"));
        ASSERT_NE(save, nullptr);
        save(0, "ann", "ann-Pass1", startup);
    }

    testsupport::ScratchHome home_;
    // Built from home_, so it has to stay declared after it.
    mail::PostOffice office_{(home_.Root() / "po").string()};
};

TEST_F(ModuleMeetingLogon, OpeningBeginsTheMeetingSessionAndClosingEndsIt) {
    InChild([&] {
        TestHost host(home_.SettingsFile());
        ASSERT_TRUE(host.Loaded());
        SaveAnnsLogin(1);
        host.Open();
        EXPECT_EQ(TraceLines("call SPLUSBeginSession ann 0"), 1);
        host.Close();
        EXPECT_EQ(TraceLines("call SPLUSEndSession ann 0"), 1);
        EXPECT_EQ(TraceLines("session close"), 1) << "the mail log-in is released after the meeting log-on";
    });
}

TEST_F(ModuleMeetingLogon, WithoutAMailLogInThereIsNoMeetingSessionToEnd) {
    InChild([&] {
        TestHost host(home_.SettingsFile());
        ASSERT_TRUE(host.Loaded());
        SaveAnnsLogin(0);
        host.Open();
        host.Close();
        // The shorter prefix matches any SPLUS call, not only the begin and end of a session.
        EXPECT_EQ(TraceLines("call SPLUS"), 0);
    });
}

}  // namespace
