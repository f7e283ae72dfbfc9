// The parsed copy the profile reader keeps of a file: every way the file can change between two
// reads is seen by the second, even when the change keeps the file's size and modification time.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "file_contents.h"
#include "scratch_directory.h"
#include "win/profile.h"

namespace {

const std::string kBefore = "[Site]\nUsers=3\n";
const std::string kSameSize = "[Site]\nUsers=4\n";

// Sets the file's access and modification times to when.
void SetTimes(const std::string& path, const timespec& when) {
    const timespec times[2] = {when, when};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

timespec ModifiedAt(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0);
    return st.st_mtim;
}

// Waits until the coarse clock, which stamps file changes, has left the tick of the file's last
// change, so that a read now keeps its copy.
void WaitPastLastChange(const std::string& path) {
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    for (;;) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME_COARSE, &now);
        if (now.tv_sec > st.st_ctim.tv_sec || (now.tv_sec == st.st_ctim.tv_sec && now.tv_nsec > st.st_ctim.tv_nsec))
            return;
        usleep(1000);
    }
}

struct ChangeCase {
    const char* name;
    std::function<void(const std::string& path)> change;
    int usersAfter;  // what the second read gives; 0 when the file is gone
};

const ChangeCase kChanges[] = {
    {"rewritten in place with the same size", [](const std::string& path) { WriteFileBytes(path, kSameSize); }, 4},
    {"rewritten in place with its modification time put back",
     [](const std::string& path) {
         const timespec old = ModifiedAt(path);
         WriteFileBytes(path, kSameSize);
         SetTimes(path, old);
     },
     4},
    {"replaced by another file of the same size and times",
     [](const std::string& path) {
         const timespec old = ModifiedAt(path);
         const std::string other = path + ".new";
         WriteFileBytes(other, kSameSize);
         SetTimes(other, old);
         ASSERT_EQ(std::rename(other.c_str(), path.c_str()), 0);
     },
     4},
    {"grown", [](const std::string& path) { WriteFileBytes(path, "[Site]\nUsers=12\n"); }, 12},
    {"written through the profile calls",
     [](const std::string& path) { ASSERT_TRUE(WritePrivateProfileString("Site", "Users", "5", path.c_str())); }, 5},
    {"its section deleted through the profile calls",
     [](const std::string& path) { ASSERT_TRUE(WritePrivateProfileString("Site", nullptr, nullptr, path.c_str())); },
     0},
    {"removed", [](const std::string& path) { ASSERT_EQ(unlink(path.c_str()), 0); }, 0},
};

void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class ProfileChanges : public testing::TestWithParam<ChangeCase> {};

TEST_P(ProfileChanges, TheNextReadSeesTheChange) {
    const ChangeCase& c = GetParam();
    ScratchDirectory dir;
    const std::string file = dir / "site.ini";
    WriteFileBytes(file, kBefore);
    // Last modified an hour ago, and read after the tick of its last change: the first read keeps
    // its copy.
    timespec hourAgo{};
    clock_gettime(CLOCK_REALTIME, &hourAgo);
    hourAgo.tv_sec -= 3600;
    SetTimes(file, hourAgo);
    WaitPastLastChange(file);
    ASSERT_EQ(GetPrivateProfileInt("Site", "Users", 0, file.c_str()), 3);
    char keys[32];
    ASSERT_EQ(GetPrivateProfileString("site", nullptr, "", keys, sizeof keys, file.c_str()), 6);

    c.change(file);
    EXPECT_EQ(GetPrivateProfileInt("Site", "Users", 0, file.c_str()), c.usersAfter);
    EXPECT_EQ(GetPrivateProfileString("Site", nullptr, "", keys, sizeof keys, file.c_str()), c.usersAfter ? 6 : 0);
}

INSTANTIATE_TEST_SUITE_P(Kept, ProfileChanges, testing::ValuesIn(kChanges),
                         [](const testing::TestParamInfo<ChangeCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p) {
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             }
                             return name;
                         });

TEST(ProfileKept, ManyReadsOfAFileRewrittenEachTimeSeeEveryValue) {
    ScratchDirectory dir;
    const std::string file = dir / "count.ini";
    // Many same-size rewrites within one clock tick, each read back at once.
    for (int n = 0; n < 10; ++n) {
        WriteFileBytes(file, "[Count]\nn=" + std::to_string(n) + "\n");
        EXPECT_EQ(GetPrivateProfileInt("Count", "n", -1, file.c_str()), n);
    }
}

}  // namespace
