// The invitee's record of which request entered each applied group appointment: kept private,
// and read back as outside input.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <string>

#include "groupsched/requests/applied_requests.h"
#include "site_users.h"

namespace {

using namespace testsupport;

// Bob is the one user on the site. The helpers read and write the file at AppliedRequestsPath()
// directly, so the tests check its exact bytes as well as what the functions under test return.
class AppliedRequests : public testing::Test {
protected:
    void SetUp() override { site_.AddUser("Bob"); }

    // Replaces whatever the file held. The temporary stream closes at the end of the statement, so
    // the text is on disk before the next call reads it, and binary mode keeps line ends as given.
    static void WriteFile(const std::string& text) { std::ofstream(AppliedRequestsPath(), std::ios::binary) << text; }
    static std::string FileText() {
        std::ifstream file(AppliedRequestsPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    SharedSite site_;
};

TEST_F(AppliedRequests, EntriesAreKeptPrivatelyByHostId) {
    EXPECT_FALSE(AppliedRequestOf(7).has_value()) << "no file yet";
    EXPECT_TRUE(RememberAppliedRequest(7, 501, "Ann Lee"));
    EXPECT_TRUE(RememberAppliedRequest(9, 502, "Max"));
    EXPECT_TRUE(RememberAppliedRequest(7, 503, "Zoe"));  // replaces
    // The entry for 7 was written last but still stands before 9, and its old line is gone: there
    // is one line per host id, not a log of appended ones.
    EXPECT_EQ(FileText(), "7 503 Zoe\n9 502 Max\n");
    struct stat info{};
    ASSERT_EQ(::stat(AppliedRequestsPath().c_str(), &info), 0);
    // The mask drops the file type bits, leaving read and write for the owner and nothing for
    // group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    ASSERT_TRUE(AppliedRequestOf(9).has_value());
    EXPECT_EQ(AppliedRequestOf(9)->requestNumber, 502);
    EXPECT_EQ(AppliedRequestOf(9)->maker, "Max");
    ForgetAppliedRequest(7);
    EXPECT_FALSE(AppliedRequestOf(7).has_value());
    EXPECT_EQ(FileText(), "9 502 Max\n");

    // What cannot be an entry is not recorded.
    EXPECT_FALSE(RememberAppliedRequest(0, 501, "Ann"));
    EXPECT_FALSE(RememberAppliedRequest(5, -1, "Ann"));
    EXPECT_FALSE(RememberAppliedRequest(5, 501, ""));
    EXPECT_FALSE(RememberAppliedRequest(5, 501, std::string(32, 'a')));
    // Written as given, this name would break the entry into two lines, "5 501 Ann" and "Bob".
    EXPECT_FALSE(RememberAppliedRequest(5, 501, "Ann\nBob"));
    EXPECT_EQ(FileText(), "9 502 Max\n");
}

TEST_F(AppliedRequests, ALineThatIsNoEntryIsPassedOver) {
    struct Case {
        const char* what;
        std::string line;
    };
    // Some of these would pass a lenient number parser: "+5" and "00000000005" both have the value
    // 5, and 2147483648 is one more than a signed 32-bit number can hold.
    const Case cases[] = {
        {"empty", ""},
        {"no maker", "5 501"},
        {"empty maker", "5 501 "},
        {"sign", "+5 501 Ann"},
        {"negative request number", "5 -501 Ann"},
        {"zero host id", "0 501 Ann"},
        {"letters", "5x 501 Ann"},
        {"too large", "2147483648 501 Ann"},
        {"eleven digits", "00000000005 501 Ann"},
        {"two blanks", "5  501 Ann"},
        {"maker too long", "5 501 " + std::string(32, 'a')},
        {"control character", "5 501 A\tnn"},
        {"line too long", "5 501 Ann" + std::string(kMaxAppliedLine, ' ')},
        {"carriage return", "5 501 Ann\r"},
    };
    // Each bad line stands between two good ones, so a reader that stops at it would lose entry 4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile("3 500 Max\n" + c.line + "\n4 502 Zoe");
        EXPECT_FALSE(AppliedRequestOf(5).has_value());
        // The entries around it are read, the last one also without its line end.
        ASSERT_TRUE(AppliedRequestOf(3).has_value());
        EXPECT_EQ(AppliedRequestOf(3)->maker, "Max");
        ASSERT_TRUE(AppliedRequestOf(4).has_value());
        EXPECT_EQ(AppliedRequestOf(4)->requestNumber, 502);
    }
    // A maker may hold blanks inside his name, as members' names do.
    WriteFile("5 501 Ann Lee\n");
    ASSERT_TRUE(AppliedRequestOf(5).has_value());
    EXPECT_EQ(AppliedRequestOf(5)->maker, "Ann Lee");
}

TEST_F(AppliedRequests, OnlyTheFirstLinesUpToTheBoundAreRead) {
    std::string text;
    // Host ids equal line numbers here, so the id kMaxAppliedRecords is on the last line read and
    // the next id is on the first line left out.
    for (std::size_t line = 1; line <= kMaxAppliedRecords + 1; ++line) {
        text += std::to_string(line) + " 1 Max\n";
    }
    WriteFile(text);
    EXPECT_TRUE(AppliedRequestOf(static_cast<LONG>(kMaxAppliedRecords)).has_value());
    EXPECT_FALSE(AppliedRequestOf(static_cast<LONG>(kMaxAppliedRecords + 1)).has_value());

    // Nor more bytes than those lines may hold: what lies beyond one endless line is not read.
    WriteFile("3 500 Max\n" + std::string(kMaxAppliedRecords * (kMaxAppliedLine + 1), 'x') + "\n4 502 Zoe\n");
    // Entry 4 is only on the third line, well within the line bound, so it is the byte bound that
    // keeps it from being found.
    EXPECT_TRUE(AppliedRequestOf(3).has_value());
    EXPECT_FALSE(AppliedRequestOf(4).has_value());
}

}  // namespace
