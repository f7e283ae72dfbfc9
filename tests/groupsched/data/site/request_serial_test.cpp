#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "byte_holder.h"
#include "groupsched/data/workgroup.h"
#include "site_directory.h"

namespace {

using testsupport::SiteDirectory;

std::string LittleEndian(std::uint32_t value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
    return bytes;
}

class RequestSerial : public testing::Test {
protected:
    void SetUp() override { SetSitePath(site_.Site().c_str()); }
    void Store(const std::string& bytes) const {
        std::ofstream(site_.SiteFile("WGSERIAL.FIL"), std::ios::binary) << bytes;
    }

    SiteDirectory site_;
};

TEST_F(RequestSerial, FreshSiteStartsAtOne) {
    EXPECT_EQ(NextRequestSerial(), 1);
    EXPECT_EQ(site_.Bytes("WGSERIAL.FIL"), LittleEndian(2));
    EXPECT_EQ(NextRequestSerial(), 2);
    EXPECT_EQ(site_.Bytes("WGSERIAL.FIL"), LittleEndian(3));
    // Only the file is left in the site: the private name it was made under is gone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(site_.Site()), {}), 1);
}

TEST_F(RequestSerial, NumbersStartAgainAtOneBeforeTheLargest) {
    struct Case {
        std::uint32_t stored;
        LONG given;
        std::uint32_t after;
    } cases[] = {{2147483645u, 2147483645, 2147483646u}, {2147483646u, 2147483646, 1u}, {1u, 1, 2u}};
    for (const Case& c : cases) {
        Store(LittleEndian(c.stored));
        EXPECT_EQ(NextRequestSerial(), c.given);
        EXPECT_EQ(site_.Bytes("WGSERIAL.FIL"), LittleEndian(c.after));
    }
}

TEST_F(RequestSerial, FileWithoutANumberGivesMinusOneAndIsKept) {
    const std::string damaged[] = {std::string("\x05\x00", 2), std::string(), LittleEndian(0),
                                   LittleEndian(0x80000000u), LittleEndian(0x7FFFFFFFu)};
    for (const std::string& bytes : damaged) {
        Store(bytes);
        EXPECT_EQ(NextRequestSerial(), -1);
        EXPECT_EQ(site_.Bytes("WGSERIAL.FIL"), bytes);
    }
}

TEST_F(RequestSerial, NoSiteOrNoFileGivesMinusOne) {
    SetSitePath("");
    EXPECT_EQ(NextRequestSerial(), -1);
    SetSitePath((site_.Site() + "missing/").c_str());
    EXPECT_EQ(NextRequestSerial(), -1);
}

TEST_F(RequestSerial, NumberHeldByAnotherProcessIsWaitedForAndGivenUp) {
    Store(LittleEndian(7));
    testsupport::ByteHolder other(site_.Site(), 0, 4, "WGSERIAL.FIL");
    ASSERT_TRUE(other.Held());
    std::int64_t start = layer::NowMs();
    EXPECT_EQ(NextRequestSerial(), -1);
    EXPECT_EQ(layer::NowMs() - start, 10 * 1000);
    ASSERT_TRUE(other.Release());
    EXPECT_EQ(NextRequestSerial(), 7);
}

TEST_F(RequestSerial, FourProcessesDrawDistinctConsecutiveNumbers) {
    constexpr int kProcesses = 4;
    constexpr int kDraws = 1000;
    std::vector<std::string> outputs;
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        outputs.push_back((site_.Root() / ("drawn" + std::to_string(p))).string());
        std::string output = outputs.back();
        children.push_back(testsupport::RunChild([output] {
            std::vector<LONG> drawn;
            while (drawn.size() < kDraws) {
                // On the virtual clock the waiting lock's pauses take no real time, so a draw may
                // give up while the others are busy; it takes no number then, and is tried again.
                LONG number = NextRequestSerial();
                if (number != -1) drawn.push_back(number);
            }
            std::ofstream out(output);
            for (LONG number : drawn) out << number << '\n';
            return 0;
        }));
    }
    for (pid_t child : children) ASSERT_EQ(testsupport::WaitForChild(child), 0);
    std::vector<LONG> all;
    for (const std::string& output : outputs) {
        std::ifstream in(output);
        std::vector<LONG> mine;
        for (LONG number; in >> number;) mine.push_back(number);
        EXPECT_EQ(mine.size(), static_cast<std::size_t>(kDraws));
        EXPECT_TRUE(std::is_sorted(mine.begin(), mine.end()));  // each process sees them rise
        all.insert(all.end(), mine.begin(), mine.end());
    }
    std::sort(all.begin(), all.end());
    std::vector<LONG> expected(kProcesses * kDraws);
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<LONG>(i + 1);
    EXPECT_EQ(all, expected);
    EXPECT_EQ(site_.Bytes("WGSERIAL.FIL"), LittleEndian(kProcesses * kDraws + 1));
}

}  // namespace
