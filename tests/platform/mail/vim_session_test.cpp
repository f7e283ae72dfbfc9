// VIM sessions: the statuses that ask the user for path, name and password, the defaults of the
// user's environment, and handles that stay refused once closed.
#include <gtest/gtest.h>

#include "file_contents.h"
#include "vim_fixture.h"

namespace {

using VimSession = VimTest;

// One log-on and the status it must get. With realPath set, path is not used and may be null;
// otherwise it names a place under the scratch directory.
struct LogOnCase {
    const char* name;
    bool realPath;
    const char* path;  // when not the test's post office
    const char* user;
    const char* password;
    WORD version;
    VIMSTATUS status;
    friend void PrintTo(const LogOnCase& c, std::ostream* os) { *os << c.name; }
};

class VimSessionStatuses : public VimSession, public testing::WithParamInterface<LogOnCase> {};

TEST_P(VimSessionStatuses, EachWrongPartHasItsStatus) {
    const LogOnCase& c = GetParam();
    // Only the chosen side is evaluated, so the null path of the realPath cases is never joined to
    // the scratch directory.
    const std::string path = c.realPath ? officeDir() : std::string(scratch() / c.path);
    // Starts at 99 so that a refused log-on has to write 0 itself; a handle left alone would fail
    // the check below.
    VIMSESSION session = 99;
    EXPECT_EQ(vim().OpenSession(path.c_str(), c.user, c.password, c.version, VIM_CHARSET, &session), c.status);
    // A handle is given exactly when the log-on succeeds, so callers may test either the handle or
    // the status.
    EXPECT_EQ(session != 0, c.status == VIM_SUCCESS);
    if (session != 0) {
        EXPECT_EQ(vim().CloseSession(session), VIM_SUCCESS);
    }
}

// Each refused case changes one part of the log-on that works, so its status can be blamed on that
// part. Another user's password is refused like a wrong one, and the name may be the mailbox or
// the display name in any case.
INSTANTIATE_TEST_SUITE_P(
    Cases, VimSessionStatuses,
    testing::Values(LogOnCase{"Right", true, nullptr, "alice", kAlice.password, VIM_VERSION, VIM_SUCCESS},
                    LogOnCase{"DisplayNameAnyCase", true, nullptr, "ALICE archer", kAlice.password, VIM_VERSION,
                              VIM_SUCCESS},
                    LogOnCase{"NoPostOfficeThere", false, "nowhere", "alice", kAlice.password, VIM_VERSION,
                              VIM_E_NO_POST_OFFICE},
                    LogOnCase{"AnEmptyDirectory", false, "tmp", "alice", kAlice.password, VIM_VERSION,
                              VIM_E_NO_POST_OFFICE},
                    LogOnCase{"UnknownName", true, nullptr, "zed", kAlice.password, VIM_VERSION, VIM_E_UNKNOWN_USER},
                    LogOnCase{"EmptyName", true, nullptr, "", kAlice.password, VIM_VERSION, VIM_E_UNKNOWN_USER},
                    LogOnCase{"WrongPassword", true, nullptr, "alice", "apple-pie7", VIM_VERSION,
                              VIM_E_WRONG_PASSWORD},
                    LogOnCase{"AnotherUsersPassword", true, nullptr, "alice", kBob.password, VIM_VERSION,
                              VIM_E_WRONG_PASSWORD},
                    LogOnCase{"OtherVersion", true, nullptr, "alice", kAlice.password, 99, VIM_E_NOT_SUPPORTED}),
    [](const testing::TestParamInfo<LogOnCase>& info) { return info.param.name; });

TEST_F(VimSession, AnEmptyPathAsksForThePath) {
    VIMSESSION session = 0;
    EXPECT_EQ(vim().OpenSession("", "alice", kAlice.password, VIM_VERSION, VIM_CHARSET, &session),
              VIM_E_NO_POST_OFFICE);
    // A null path is accepted and answered like an empty one. SetUp has put the post office in the
    // environment, yet neither call falls back on it: a caller wanting the default has to ask
    // GetDefaultSessionInfo.
    EXPECT_EQ(vim().OpenSession(nullptr, "alice", kAlice.password, VIM_VERSION, VIM_CHARSET, &session),
              VIM_E_NO_POST_OFFICE);
}

TEST_F(VimSession, TheDefaultsComeFromTheUsersEnvironment) {
    char path[256] = {};
    char name[64] = {};
    // Set after the library was loaded, so the library has to read the environment at the call and
    // not once at loading.
    setenv("CORVAN_VIM_USER", "Bob Baker", 1);
    EXPECT_EQ(vim().GetDefaultSessionInfo(sizeof path, path, sizeof name, name), VIM_SUCCESS);
    EXPECT_EQ(std::string(path), officeDir());
    EXPECT_STREQ(name, "Bob Baker");
    // Five bytes hold four characters and the terminator. A path that does not fit is cut and the
    // call still succeeds.
    char small[5] = {};
    EXPECT_EQ(vim().GetDefaultSessionInfo(sizeof small, small, sizeof name, name), VIM_SUCCESS);
    EXPECT_EQ(std::string(small), officeDir().substr(0, 4)) << "cut to the buffer";

    unsetenv("CORVAN_VIM_POSTOFFICE");
    unsetenv("CORVAN_VIM_USER");
    // Both buffers still hold the values of the first call, so finding them empty afterwards shows
    // that a failed call clears them.
    EXPECT_NE(vim().GetDefaultSessionInfo(sizeof path, path, sizeof name, name), VIM_SUCCESS);
    EXPECT_STREQ(path, "");
    EXPECT_STREQ(name, "");
}

TEST_F(VimSession, HandlesAreNeverReusedAndCloseWithTheirSession) {
    VIMSESSION first = LogOn(kAlice);
    VIMCONTAINER container = Container(first);
    // Starts at 7 so that the 0 has to come from the library.
    ULONG unread = 7;
    EXPECT_EQ(vim().QueryUnreadMailCount(container, &unread), VIM_SUCCESS);
    EXPECT_EQ(unread, 0u);
    VIMCONTAINER named = 0;
    EXPECT_EQ(vim().OpenMessageContainer(first, "elsewhere", &named), VIM_E_NOT_FOUND);
    EXPECT_EQ(vim().CloseSession(first), VIM_SUCCESS);
    // The container was not closed by itself; closing its session was enough to end it.
    EXPECT_EQ(vim().QueryUnreadMailCount(container, &unread), VIM_E_BAD_HANDLE) << "the container went too";
    EXPECT_EQ(vim().CloseSession(first), VIM_E_BAD_HANDLE);
    VIMSESSION second = LogOn(kAlice);
    // If the number came back for the second session, an old handle kept by a caller would quietly
    // act on it.
    EXPECT_NE(second, first);
    // Tried again while a session is open, because the old container must not become valid with
    // the new log-on.
    EXPECT_EQ(vim().CloseMessageContainer(container), VIM_E_BAD_HANDLE);
    VIMMESSAGE message = 0;
    EXPECT_EQ(vim().CreateMessage(first, VIM_MAIL, &message), VIM_E_BAD_HANDLE) << "no send without a session";
    EXPECT_EQ(vim().CloseSession(second), VIM_SUCCESS);
}

TEST_F(VimSession, APasswordIsNeverTraced) {
    VIMSESSION session = LogOn(kAlice);
    VIMSESSION refused = 0;
    // The status is of no interest here; the call is made so that a refused password also passes
    // through the tracing.
    vim().OpenSession(officeDir().c_str(), "alice", "not-Her-Pass", VIM_VERSION, VIM_CHARSET, &refused);
    vim().CloseSession(session);
    const std::string trace = FileBytes(tracePath()).value_or("");
    // The successful log-on must be in the trace. Without this check, a missing or empty trace
    // would let the two searches below pass without proving anything.
    EXPECT_NE(trace.find("call VIMOpenSession alice 0"), std::string::npos) << trace;
    EXPECT_EQ(trace.find(kAlice.password), std::string::npos);
    EXPECT_EQ(trace.find("not-Her-Pass"), std::string::npos);
}

}  // namespace
