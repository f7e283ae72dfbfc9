// Reads kept open: answered from kept pages while the header's change counter is unchanged, or
// under the lock on every call, as the setting ACCESS_READS says; the answers are the same.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "child_process.h"
#include "engine_test_files.h"
#include "keyed_data_set.h"
#include "open_files.h"

namespace {

using engine_test::KeyedDataSet;
using engine_test::KeyedModel;
using engine_test::KeyedStep;
using engine_test::KeyEntry;

// Sets ACCESS_READS for the files opened while it lives.
class ReadSetting {
public:
    explicit ReadSetting(const char* mode) { setenv("ACCESS_READS", mode, 1); }
    ~ReadSetting() { unsetenv("ACCESS_READS"); }
};

class CachedReads : public ::testing::TestWithParam<const char*> {};

TEST_P(CachedReads, TheSettingChoosesThePath) {
    ReadSetting setting(GetParam());
    engine_test::ScratchDirectory dir;
    WORD k = access_create_key_file(0, dir.File("a.k1").c_str(), 16, 1);
    ASSERT_NE(k, 0);
    EXPECT_EQ(engine::FindKeyFile(k)->ReadsCached(), std::string(GetParam()) == "cached");
    access_close_key_file(k);
}

TEST_P(CachedReads, AnotherProcessesWriteIsSeenByTheNextRead) {
    ReadSetting setting(GetParam());
    engine_test::ScratchDirectory dir;
    KeyedDataSet set(dir.path());
    ASSERT_TRUE(set.IsOpen());
    KeyedModel model;
    std::mt19937 random(3);
    for (int i = 0; i < 300; ++i) {
        KeyedStep step = NextStep(random, model);
        ASSERT_EQ(set.Apply(step), ACCESS_OK);
        ApplyToModel(step, model);
    }
    // Every page of the first key file is read, and kept, by a whole walk.
    ASSERT_TRUE(set.KeysMatch(model));
    const std::vector<KeyEntry> walked = engine_test::WalkKeys(set.key(2), engine_test::kKeyLengths[2]);
    ASSERT_FALSE(walked.empty());
    const KeyEntry first = walked.front();
    LONG number = 0;
    ASSERT_EQ(access_find_key(set.key(2), &number, first.first.c_str()), ACCESS_OK);

    // Another process rewrites that record (moving its keys) and adds one.
    KeyedModel theirs = model;
    KeyedStep rewrite{KeyedStep::Rewrite, first.second, theirs.live.at(first.second), theirs.nextTag++};
    KeyedStep add{KeyedStep::Add, theirs.records, 0, theirs.nextTag++};
    pid_t writer = testsupport::Spawn([&] {
        KeyedDataSet other(dir.path());
        return other.IsOpen() && other.Apply(rewrite) == ACCESS_OK && other.Apply(add) == ACCESS_OK ? 0 : 1;
    });
    ASSERT_EQ(testsupport::ExitCodeOf(writer), 0);
    ApplyToModel(rewrite, theirs);
    ApplyToModel(add, theirs);

    EXPECT_EQ(access_find_key(set.key(2), &number, first.first.c_str()), ACCESS_NOT_FOUND);
    const std::string added = engine_test::KeysOfTag(add.newTag)[2];
    ASSERT_EQ(access_find_key(set.key(2), &number, added.c_str()), ACCESS_OK);
    EXPECT_EQ(number, add.number);
    EXPECT_TRUE(set.KeysMatch(theirs));
    EXPECT_EQ(set.Read(), theirs);
}

// Two processes write one key file in turns, each through a handle it keeps open: each change is
// made on the file as the other left it (grown and split), never on what the handle saw last.
TEST_P(CachedReads, WritersKeptOpenInTwoProcessesTakeTurnsOnOneFile) {
    ReadSetting setting(GetParam());
    engine_test::ScratchDirectory dir;
    constexpr WORD kLength = 200;
    const std::string path = dir.File("turns.k1");
    WORD mine = access_create_key_file(0, path.c_str(), kLength, 1);
    ASSERT_NE(mine, 0);
    int turns[2][2];
    ASSERT_EQ(pipe(turns[0]), 0);
    ASSERT_EQ(pipe(turns[1]), 0);
    constexpr int kRounds = 6, kPerTurn = 40;
    auto keyOf = [](char who, int round, int i) {
        return std::string(1, who) + " " + std::to_string(round * 1000 + i);
    };
    pid_t other = testsupport::Spawn([&] {
        WORD theirs = access_open_key_file(0, path.c_str(), kLength, 1);
        char go = 0;
        for (int round = 0; round < kRounds; ++round) {
            if (theirs == 0 || read(turns[0][0], &go, 1) != 1) return 1;
            for (int i = 0; i < kPerTurn; ++i) {
                LONG number = 2 * (round * kPerTurn + i) + 1;
                if (access_add_key(theirs, &number, keyOf('b', round, i).c_str()) != ACCESS_OK) return 2;
            }
            if (write(turns[1][1], &go, 1) != 1) return 3;
        }
        return 0;
    });
    std::vector<KeyEntry> expected;
    char go = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < kPerTurn; ++i) {
            LONG number = 2 * (round * kPerTurn + i);
            ASSERT_EQ(access_add_key(mine, &number, keyOf('a', round, i).c_str()), ACCESS_OK);
            expected.emplace_back(keyOf('a', round, i), number);
            expected.emplace_back(keyOf('b', round, i), number + 1);
        }
        ASSERT_EQ(write(turns[0][1], &go, 1), 1);
        ASSERT_EQ(read(turns[1][0], &go, 1), 1);
    }
    ASSERT_EQ(testsupport::ExitCodeOf(other), 0);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(engine_test::WalkKeys(mine, kLength), expected);
    access_close_key_file(mine);
    for (int (&pair)[2] : turns) {
        close(pair[0]);
        close(pair[1]);
    }
}

// Another program cuts the key file, and then the journal, to nothing while a handle has read them
// through their mappings: the reads give failure results, the next change starts a new journal,
// and the process goes on (a child runs it, so that a SIGBUS would show in its exit code).
TEST_P(CachedReads, FilesCutShortUnderTheirMappingsGiveResultsNotACrash) {
    ReadSetting setting(GetParam());
    engine_test::ScratchDirectory dir;
    const std::string cut = dir.File("cut.k1");
    const std::string kept = dir.File("kept.k1");
    pid_t reader = testsupport::Spawn([&] {
        WORD cutKeys = access_create_key_file(0, cut.c_str(), 16, 1);
        WORD keptKeys = access_create_key_file(0, kept.c_str(), 16, 1);
        LONG number = 1;
        for (WORD k : {cutKeys, keptKeys}) {
            for (int i = 0; i < 4; ++i) {
                if (k == 0 || access_add_key(k, &number, ("key " + std::to_string(i)).c_str()) != ACCESS_OK) return 1;
            }
            for (int i = 0; i < 3; ++i) {
                if (access_find_key(k, &number, "key 1") != ACCESS_OK) return 2;
            }
        }
        if (truncate(cut.c_str(), 0) != 0) return 3;
        const int found = access_find_key(cutKeys, &number, "key 1");
        if (found != ACCESS_DAMAGED && found != ACCESS_IO_ERROR) return 4;
        if (truncate(dir.File(".access-journal").c_str(), 0) != 0) return 5;
        number = 9;
        if (access_add_key(keptKeys, &number, "key 9") != ACCESS_OK) return 6;
        if (access_find_key(keptKeys, &number, "key 9") != ACCESS_OK || number != 9) return 7;
        access_close_key_file(cutKeys);
        access_close_key_file(keptKeys);
        return 0;
    });
    EXPECT_EQ(testsupport::ExitCodeOf(reader), 0);
}

// The answer of find-at-or-after for the key on the first key file, in a state of the model.
std::pair<int, KeyEntry> AtOrAfter(const std::set<KeyEntry>& entries, const std::string& key) {
    auto it = entries.lower_bound(KeyEntry(key, 0));
    if (it == entries.end()) return {ACCESS_NOT_FOUND, {}};
    return {ACCESS_OK, *it};
}

long StepsReported(int progress, long known) {
    long done = 0;
    while (read(progress, &done, sizeof done) == sizeof done) known = done;
    return known;
}

// A reader kept open, or one that opens the key file for each read and so takes the pages the
// one before it left, reads the first key file while another process makes a seeded run of steps.
void ReadWhileAnotherProcessWrites(const char* mode, bool openEachRead) {
    ReadSetting setting(mode);
    engine_test::ScratchDirectory dir;
    constexpr int kSteps = 400;
    // The first key file's entries after each step of the seeded run.
    std::vector<std::set<KeyEntry>> states;
    KeyedModel model;
    std::mt19937 random(11);
    std::vector<KeyedStep> steps;
    for (int i = 0;; ++i) {
        std::set<KeyEntry> entries;
        for (const auto& [number, tag] : model.live) entries.emplace(engine_test::KeysOfTag(tag)[0], number);
        states.push_back(std::move(entries));
        if (i == kSteps) break;
        steps.push_back(NextStep(random, model));
        ApplyToModel(steps.back(), model);
    }
    KeyedDataSet set(dir.path());
    ASSERT_TRUE(set.IsOpen());
    int progress[2];
    ASSERT_EQ(pipe2(progress, O_NONBLOCK), 0);
    pid_t writer = testsupport::Spawn([&] {
        close(progress[0]);
        KeyedDataSet other(dir.path());
        if (!other.IsOpen()) return 1;
        for (long done = 1; done <= kSteps; ++done) {
            if (other.Apply(steps[static_cast<std::size_t>(done - 1)]) != ACCESS_OK) return 2;
            if (write(progress[1], &done, sizeof done) != sizeof done) return 3;
        }
        return 0;
    });
    close(progress[1]);
    std::mt19937 keys(5);
    long done = 0;
    int calls = 0, wrong = 0;
    while (done < kSteps && calls < 200000) {
        done = StepsReported(progress[0], done);
        const long before = done;
        const std::string key = "name" + std::to_string(keys() % 40);
        std::vector<char> buffer(engine_test::kKeyLengths[0] + 1u, '\0');
        key.copy(buffer.data(), key.size());
        LONG number = 0;
        const WORD reader = openEachRead ? access_open_key_file(0, dir.File(engine_test::kKeyedKeyNames[0]).c_str(),
                                                                engine_test::kKeyLengths[0], engine_test::kKeyFlags[0])
                                         : set.key(0);
        ASSERT_NE(reader, 0);
        const int r = access_find_key_at_or_after(reader, &number, buffer.data());
        if (openEachRead) access_close_key_file(reader);
        done = StepsReported(progress[0], done);
        const std::pair<int, KeyEntry> seen{r, r == ACCESS_OK ? KeyEntry(buffer.data(), number) : KeyEntry()};
        bool matched = false;
        for (long s = before; s <= std::min<long>(done + 1, kSteps) && !matched; ++s) {
            matched = AtOrAfter(states[static_cast<std::size_t>(s)], key) == seen;
        }
        if (!matched) ++wrong;
        ++calls;
    }
    close(progress[0]);
    EXPECT_EQ(testsupport::ExitCodeOf(writer), 0);
    EXPECT_EQ(wrong, 0) << "of " << calls << " reads";
    EXPECT_GT(calls, 0);
    EXPECT_TRUE(set.KeysMatch(model));
}

TEST_P(CachedReads, AReaderNeverSeesHalfAStepOfAnotherProcess) { ReadWhileAnotherProcessWrites(GetParam(), false); }

TEST_P(CachedReads, AReaderOpeningForEachReadNeverSeesHalfAStep) { ReadWhileAnotherProcessWrites(GetParam(), true); }

INSTANTIATE_TEST_SUITE_P(Modes, CachedReads, ::testing::Values("cached", "locked"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
