// Several processes on one file, as several users on one site: real processes, one directory.
#include <gtest/gtest.h>

#include "child_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine_test_files.h"
#include "host/access.h"

namespace {

using engine_test::KeyEntry;
using engine_test::ScratchDirectory;

constexpr WORD kKeyLength = 40;

using testsupport::ExitCodeOf;
using testsupport::Spawn;

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::string Key(const char* prefix, int n) {
    char key[kKeyLength + 1];
    std::snprintf(key, sizeof key, "%s%07d", prefix, n);
    return key;
}

// Walker results.
enum WalkerExit { kWalkOk = 0, kWalkNoFile = 1, kWalkFailed = 2, kWalkOutOfOrder = 3, kWalkMissedStable = 4 };

// Walks the whole file again and again until the stop file appears: every walk must give its
// entries strictly in order, each once, with every stable entry in it, and end with "not found".
int Walker(const std::string& path, const std::set<KeyEntry>& stable, const std::string& stop,
           const std::string& report) {
    WORD h = access_open_key_file(0, path.c_str(), kKeyLength, 1);
    if (h == 0) return kWalkNoFile;
    int walks = 0;
    int walksWhileWriting = 0;
    for (bool last = false; !last;) {
        last = Exists(stop);
        int end = ACCESS_OK;
        std::vector<KeyEntry> walked = engine_test::WalkKeys(h, kKeyLength, &end);
        if (end != ACCESS_NOT_FOUND) return kWalkFailed;
        std::size_t stableSeen = 0;
        for (std::size_t i = 0; i < walked.size(); ++i) {
            if (i > 0 && !(walked[i - 1] < walked[i])) return kWalkOutOfOrder;
            stableSeen += stable.count(walked[i]);
        }
        if (stableSeen != stable.size()) return kWalkMissedStable;
        ++walks;
        if (!last) ++walksWhileWriting;
    }
    access_close_key_file(h);
    std::ofstream(report) << walks << ' ' << walksWhileWriting << '\n';
    return kWalkOk;
}

// Adds and deletes random entries around the stable ones, and writes what it left to a file.
int Writer(const std::string& path, int operations, const std::string& result) {
    WORD h = access_open_key_file(0, path.c_str(), kKeyLength, 1);
    if (h == 0) return 1;
    std::mt19937 random(77);
    std::vector<KeyEntry> added;
    for (int i = 0; i < operations; ++i) {
        if (added.empty() || random() % 3 != 0) {
            KeyEntry e{Key("k", static_cast<int>(random() % 100000)), static_cast<LONG>(random() % 5 + 1)};
            LONG number = e.second;
            int r = access_add_key(h, &number, e.first.c_str());
            if (r == ACCESS_OK) added.push_back(e);
            else if (r != ACCESS_DUPLICATE) return 2;
        } else {
            std::size_t pick = random() % added.size();
            LONG number = added[pick].second;
            if (access_delete_key(h, &number, added[pick].first.c_str()) != ACCESS_OK) return 3;
            added[pick] = added.back();
            added.pop_back();
        }
    }
    access_close_key_file(h);
    std::ofstream out(result);
    for (const KeyEntry& e : added) out << e.first << ' ' << e.second << '\n';
    return 0;
}

TEST(EngineProcesses, AWalkerNeverSeesATornPageOrAnEntryTwiceWhileAnotherProcessWrites) {
    ScratchDirectory dir;
    const std::string path = dir.File("wgreques.k2");
    WORD h = access_create_key_file(0, path.c_str(), kKeyLength, 1);
    ASSERT_NE(h, 0);
    std::set<KeyEntry> stable;
    for (int n = 0; n < 100000; n += 997) {
        KeyEntry e{Key("k", n), 9};
        LONG number = e.second;
        ASSERT_EQ(access_add_key(h, &number, e.first.c_str()), ACCESS_OK);
        stable.insert(e);
    }
    access_close_key_file(h);

    const std::string stop = dir.File("stop"), report = dir.File("report"), left = dir.File("left");
    pid_t walker = Spawn([&] { return Walker(path, stable, stop, report); });
    pid_t writer = Spawn([&] { return Writer(path, 30000, left); });
    EXPECT_EQ(ExitCodeOf(writer), 0);
    std::ofstream(stop) << "done\n";
    EXPECT_EQ(ExitCodeOf(walker), kWalkOk);

    int walks = 0, walksWhileWriting = 0;
    std::ifstream(report) >> walks >> walksWhileWriting;
    EXPECT_GE(walks, 2);
    EXPECT_GE(walksWhileWriting, 1) << "the walks must overlap the writes to prove anything";

    // The file ends as the writer left it, with the stable entries.
    std::set<KeyEntry> expected = stable;
    std::ifstream in(left);
    for (std::string key; in >> key;) {
        LONG number = 0;
        in >> number;
        expected.emplace(key, number);
    }
    h = access_open_key_file(0, path.c_str(), kKeyLength, 1);
    std::vector<KeyEntry> walked = engine_test::WalkKeys(h, kKeyLength);
    EXPECT_EQ(std::set<KeyEntry>(walked.begin(), walked.end()), expected);
    EXPECT_EQ(walked.size(), expected.size());
    access_close_key_file(h);
}

TEST(EngineProcesses, AppendsFromTwoProcessesGetDistinctNumbersAndStayWhole) {
    ScratchDirectory dir;
    const std::string path = dir.File("wgappt.fil");
    constexpr WORD kLength = 119;
    constexpr int kEach = 3000;
    WORD h = access_create_data_file(0, path.c_str(), kLength);
    ASSERT_NE(h, 0);
    access_close_data_file(h);

    auto appender = [&](std::uint32_t id) {
        WORD mine = access_open_data_file(0, path.c_str(), kLength);
        if (mine == 0) return 1;
        for (std::uint32_t i = 0; i < kEach; ++i) {
            std::vector<std::uint8_t> record(kLength, static_cast<std::uint8_t>(id));
            std::memset(record.data(), 0, 4);
            std::memcpy(record.data() + 4, &id, 4);
            std::memcpy(record.data() + 8, &i, 4);
            LONG number = 0;
            if (access_add_record(mine, &number, record.data()) != ACCESS_OK) return 2;
        }
        access_close_data_file(mine);
        return 0;
    };
    pid_t first = Spawn([&] { return appender(1); });
    pid_t second = Spawn([&] { return appender(2); });
    EXPECT_EQ(ExitCodeOf(first), 0);
    EXPECT_EQ(ExitCodeOf(second), 0);

    h = access_open_data_file(0, path.c_str(), kLength);
    ASSERT_EQ(access_record_count(h), 1 + 2 * kEach);
    std::uint32_t nextOf[3] = {0, 0, 0};
    std::vector<std::uint8_t> record(kLength);
    for (LONG n = 1; n < 1 + 2 * kEach; ++n) {
        ASSERT_EQ(access_read_record(h, n, record.data()), ACCESS_OK);
        std::uint32_t id = 0, i = 0;
        std::memcpy(&id, record.data() + 4, 4);
        std::memcpy(&i, record.data() + 8, 4);
        ASSERT_TRUE(id == 1 || id == 2) << "record " << n;
        EXPECT_EQ(i, nextOf[id]++) << "each process's records in its own order, none lost or doubled";
        EXPECT_EQ(record[kLength - 1], id) << "record " << n << " is whole";
    }
    access_close_data_file(h);
}

TEST(EngineProcesses, ProcessesCreatingOneFileAtOnceAllGetTheSameFile) {
    ScratchDirectory dir;
    const std::string keys = dir.File("wgreques.k1"), data = dir.File("wgreques.fil");
    constexpr int kProcesses = 8;
    std::vector<pid_t> children;
    for (int i = 0; i < kProcesses; ++i) {
        children.push_back(Spawn([&, i] {
            WORD k = access_create_key_file(0, keys.c_str(), 8, 1);
            WORD d = access_create_data_file(0, data.c_str(), 68);
            if (k == 0 || d == 0) return 1;
            LONG number = 0;
            std::vector<std::uint8_t> record = engine_test::Record(68, static_cast<std::uint32_t>(i));
            if (access_add_record(d, &number, record.data()) != ACCESS_OK) return 2;
            return access_add_key(k, &number, "k") == ACCESS_OK ? 0 : 3;
        }));
    }
    for (pid_t child : children) EXPECT_EQ(ExitCodeOf(child), 0);

    // Nobody's create replaced another's file: every record and every key is there.
    WORD k = access_open_key_file(0, keys.c_str(), 8, 1);
    WORD d = access_open_data_file(0, data.c_str(), 68);
    EXPECT_EQ(access_record_count(d), 1 + kProcesses);
    std::vector<KeyEntry> walked = engine_test::WalkKeys(k, 8);
    ASSERT_EQ(walked.size(), static_cast<std::size_t>(kProcesses));
    for (int i = 0; i < kProcesses; ++i) EXPECT_EQ(walked[i], KeyEntry("k", i + 1));
    access_close_key_file(k);
    access_close_data_file(d);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".access-journal", "wgreques.fil", "wgreques.k1"}))
        << "no temporary file left behind, and the directory's journal";
}

// Takes or drops an OFD lock over the whole file from outside the engine; true when done.
bool LockWholeFile(int fd, short type, bool wait) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock) == 0;
}

bool StillRunning(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == 0; }

TEST(EngineProcesses, EachCallLocksItsFileSharedToReadAndExclusiveToWrite) {
    ScratchDirectory dir;
    const std::string keys = dir.File("wgmember.k1"), data = dir.File("wgmember.fil");
    WORD k = access_create_key_file(0, keys.c_str(), 8, 1);
    WORD d = access_create_data_file(0, data.c_str(), 68);
    LONG one = 1;
    ASSERT_EQ(access_add_key(k, &one, "a"), ACCESS_OK);
    std::vector<std::uint8_t> record = engine_test::Record(68, 1);
    ASSERT_EQ(access_add_record(d, &one, record.data()), ACCESS_OK);
    access_close_key_file(k);
    access_close_data_file(d);

    using Call = std::function<bool()>;
    const Call findKey = [&] {
        WORD h = access_open_key_file(0, keys.c_str(), 8, 1);
        LONG n = 0;
        return access_find_key(h, &n, "a") == ACCESS_OK && n == 1;
    };
    const Call addKey = [&] {
        WORD h = access_open_key_file(0, keys.c_str(), 8, 1);
        LONG n = 2;
        return access_add_key(h, &n, "b") == ACCESS_OK;
    };
    const Call readRecord = [&] {
        WORD h = access_open_data_file(0, data.c_str(), 68);
        std::vector<std::uint8_t> buffer(68);
        return access_read_record(h, 1, buffer.data()) == ACCESS_OK;
    };
    const Call addRecord = [&] {
        WORD h = access_open_data_file(0, data.c_str(), 68);
        LONG n = 0;
        return access_add_record(h, &n, record.data()) == ACCESS_OK;
    };
    struct Case {
        const char* what;
        const std::string* file;
        short held;  // the lock another holder has on the file
        const Call* call;
        bool waits;
    };
    const Case cases[] = {
        {"a find beside a reader", &keys, F_RDLCK, &findKey, false},
        {"a key add waits for a reader", &keys, F_RDLCK, &addKey, true},
        {"a find waits for a writer", &keys, F_WRLCK, &findKey, true},
        {"a record read beside a reader", &data, F_RDLCK, &readRecord, false},
        {"a record add waits for a reader", &data, F_RDLCK, &addRecord, true},
        {"a record read waits for a writer", &data, F_WRLCK, &readRecord, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int fd = open(c.file->c_str(), O_RDWR);
        ASSERT_TRUE(LockWholeFile(fd, c.held, false));
        pid_t child = Spawn([&] { return (*c.call)() ? 0 : 1; });
        if (c.waits) {
            // The call cannot end while the lock is held, however long it is held.
            usleep(300 * 1000);
            EXPECT_TRUE(StillRunning(child));
        }
        ASSERT_TRUE(LockWholeFile(fd, F_UNLCK, false));
        EXPECT_EQ(ExitCodeOf(child), 0);
        close(fd);
    }
}

TEST(EngineProcesses, NoLockIsHeldBetweenCalls) {
    ScratchDirectory dir;
    const std::string keys = dir.File("wgrsrc.k1"), ready = dir.File("ready"), go = dir.File("go");
    WORD k = access_create_key_file(0, keys.c_str(), 8, 1);
    LONG one = 1;
    ASSERT_EQ(access_add_key(k, &one, "a"), ACCESS_OK);
    access_close_key_file(k);

    pid_t child = Spawn([&] {
        WORD h = access_open_key_file(0, keys.c_str(), 8, 1);
        LONG n = 2;
        if (access_add_key(h, &n, "b") != ACCESS_OK || access_find_key(h, &n, "a") != ACCESS_OK) return 1;
        std::ofstream(ready) << "ready\n";
        while (!Exists(go)) usleep(1000);
        access_close_key_file(h);
        return 0;
    });
    while (!Exists(ready)) {
        ASSERT_TRUE(StillRunning(child)) << "the child ended before its calls were done";
        usleep(1000);
    }
    int fd = open(keys.c_str(), O_RDWR);
    EXPECT_TRUE(LockWholeFile(fd, F_WRLCK, false)) << "the open handle between calls holds nothing";
    LockWholeFile(fd, F_UNLCK, false);
    close(fd);
    std::ofstream(go) << "go\n";
    EXPECT_EQ(ExitCodeOf(child), 0);
}

}  // namespace
