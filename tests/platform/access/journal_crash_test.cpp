// Writers killed at random points: every kill leaves the data set (or the key file) as it was
// before the step under way or after it, and the checker finds nothing. ACCESS_CRASH_ROUNDS sets the number of kills
// (bench/crash_kills.sh runs 1000).
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <set>
#include <optional>
#include <random>
#include <string>

#include "access/data_set_check.h"
#include "child_process.h"
#include "engine_test_files.h"
#include "keyed_data_set.h"

namespace {

using engine_test::KeyedDataSet;
using engine_test::KeyedModel;
using engine_test::KeyedStep;

int Rounds() {
    const char* rounds = std::getenv("ACCESS_CRASH_ROUNDS");
    return rounds != nullptr && std::atoi(rounds) > 0 ? std::atoi(rounds) : 50;
}

// The model after the first steps of the seeded run.
KeyedModel After(KeyedModel model, unsigned seed, long steps) {
    std::mt19937 random(seed);
    for (long i = 0; i < steps; ++i) ApplyToModel(NextStep(random, model), model);
    return model;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Starts a writer that runs write(progress) until it fails, writing the number of each step done
// to progress; kills it at a random point and returns the number of steps it reported done, -1
// when it stopped by itself.
long KillAWriter(const std::function<int(int progress)>& writer, std::mt19937& pause) {
    int progress[2];
    if (pipe(progress) != 0) return -1;
    pid_t child = testsupport::Spawn([&] {
        close(progress[0]);
        return writer(progress[1]);
    });
    close(progress[1]);
    usleep(200 + pause() % 15000);
    kill(child, SIGKILL);
    const bool killed = testsupport::ExitCodeOf(child) == 128 + SIGKILL;
    long done = 0, reported = 0;
    while (read(progress[0], &reported, sizeof reported) == sizeof reported) done = reported;
    close(progress[0]);
    return killed ? done : -1;
}

bool Report(int progress, long done) { return write(progress, &done, sizeof done) == sizeof done; }

// A writer making the seeded run's keyed steps on the data set from the model.
long KillAKeyedWriter(const std::string& dir, const KeyedModel& model, unsigned seed, std::mt19937& pause) {
    return KillAWriter([&](int progress) {
        KeyedDataSet set(dir);
        if (!set.IsOpen()) return 1;
        std::mt19937 random(seed);
        KeyedModel mine = model;
        for (long done = 1;; ++done) {
            KeyedStep step = NextStep(random, mine);
            if (set.Apply(step) != ACCESS_OK) return 2;
            ApplyToModel(step, mine);
            if (!Report(progress, done)) return 3;
        }
    }, pause);
}

// Kills writers, rounds times; after each kill the reader (a data set of its own, or null for
// one opened afresh) must find the data set as it was before the step under way or after it,
// and the checker nothing.
void ExpectEveryKillLeavesBeforeOrAfter(const std::string& dir, const KeyedDataSet* kept) {
    KeyedModel model;
    std::mt19937 pause(16);
    const int rounds = Rounds();
    int inconsistent = 0, unreported = 0;
    for (int round = 0; round < rounds && inconsistent == 0; ++round) {
        const unsigned seed = 1000u + static_cast<unsigned>(round);
        const long done = KillAKeyedWriter(dir, model, seed, pause);
        ASSERT_GE(done, 0) << "the writer stopped by itself in round " << round;
        std::optional<KeyedDataSet> fresh;
        if (kept == nullptr) fresh.emplace(dir);
        const KeyedDataSet& set = kept != nullptr ? *kept : *fresh;
        ASSERT_TRUE(set.IsOpen());
        // The reader first: one kept open reads before anything else opens the files.
        KeyedModel before = After(model, seed, done), after = After(model, seed, done + 1);
        KeyedModel read = set.Read();
        const bool isBefore = read == before && set.KeysMatch(before);
        const bool isAfter = read == after && set.KeysMatch(after);
        access_check::DirectoryReport report = access_check::CheckDirectory(dir);
        if (report.FindingCount() != 0 || (!isBefore && !isAfter)) {
            ++inconsistent;
            ADD_FAILURE() << "round " << round << " after " << done << " steps:\n" << Joined(report.AllFindings());
        }
        if (isAfter && !isBefore) ++unreported;
        model = isAfter ? after : before;
    }
    std::printf("%d kills, %d inconsistent afterwards (%d after a step done but not yet reported), %zu records live\n",
                rounds, inconsistent, unreported, model.live.size());
    EXPECT_EQ(inconsistent, 0);
}

TEST(JournalCrash, AKilledWriterLeavesTheDataSetAsBeforeOrAfterItsStep) {
    engine_test::ScratchDirectory dir;
    ExpectEveryKillLeavesBeforeOrAfter(dir.path(), nullptr);
}

// A reader that keeps the data set open across the kills, reading from kept pages or under the
// lock on every call, never sees a dead writer's half step.
TEST(JournalCrash, AReaderKeptOpenNeverSeesAKilledWritersHalfStep) {
    for (const char* mode : {"cached", "locked"}) {
        SCOPED_TRACE(mode);
        engine_test::ScratchDirectory dir;
        setenv("ACCESS_READS", mode, 1);
        KeyedDataSet reader(dir.path());
        unsetenv("ACCESS_READS");
        ExpectEveryKillLeavesBeforeOrAfter(dir.path(), &reader);
    }
}

// Single keys added to and deleted from one key file, each call an operation of its own that its
// key file's header ends: entries of 200 bytes make leaves of a few, so calls split and merge pages.
constexpr WORD kLongKey = 200;
using KeySet = std::multiset<engine_test::KeyEntry>;

struct KeyCall {
    bool add;
    engine_test::KeyEntry entry;
};

// Adds until the file holds 300 entries, then adds and deletes alike; numbers count up from the
// set's size plus the steps taken, so each add names a new entry.
KeyCall NextCall(std::mt19937& random, const KeySet& keys, long step) {
    if (keys.size() < 300 || random() % 2 == 0) {
        char key[32];
        std::snprintf(key, sizeof key, "key %08u", static_cast<unsigned>(random() % 100000));
        return KeyCall{true, {key, static_cast<LONG>(1000000 + step)}};
    }
    auto it = keys.begin();
    std::advance(it, static_cast<long>(random() % keys.size()));
    return KeyCall{false, *it};
}

void ApplyCall(const KeyCall& call, KeySet& keys) {
    if (call.add) {
        keys.insert(call.entry);
    } else {
        keys.erase(keys.find(call.entry));
    }
}

// The set after the seeded run's first steps from the set given.
KeySet KeysAfter(KeySet keys, unsigned seed, long first, long steps) {
    std::mt19937 random(seed);
    for (long i = 0; i < steps; ++i) ApplyCall(NextCall(random, keys, first + i), keys);
    return keys;
}

int CallKey(WORD file, const KeyCall& call) {
    LONG number = call.entry.second;
    return call.add ? access_add_key(file, &number, call.entry.first.c_str())
                    : access_delete_key(file, &number, call.entry.first.c_str());
}

KeySet KeysIn(WORD file) {
    int end = ACCESS_OK;
    std::vector<engine_test::KeyEntry> walked = engine_test::WalkKeys(file, kLongKey, &end);
    return end == ACCESS_NOT_FOUND ? KeySet(walked.begin(), walked.end()) : KeySet{};
}

// A writer killed at random points in its calls leaves the key file as before or after the call
// under way, to a reader kept open (in another process) and to one opened afresh; in particular a
// call done is never undone, though its end is marked in the journal only by the next operation.
TEST(JournalCrash, AKilledKeyWriterLeavesTheKeyFileAsBeforeOrAfterItsCall) {
    engine_test::ScratchDirectory dir;
    const std::string path = dir.File("keys.k1");
    WORD kept = access_create_key_file(0, path.c_str(), kLongKey, 1);
    ASSERT_NE(kept, 0);
    KeySet keys;
    long steps = 0;
    std::mt19937 pause(61);
    const int rounds = Rounds();
    int inconsistent = 0;
    for (int round = 0; round < rounds && inconsistent == 0; ++round) {
        const unsigned seed = 5000u + static_cast<unsigned>(round);
        const long done = KillAWriter([&](int progress) {
            WORD file = access_open_key_file(0, path.c_str(), kLongKey, 1);
            if (file == 0) return 1;
            std::mt19937 random(seed);
            KeySet mine = keys;
            for (long n = 1;; ++n) {
                KeyCall call = NextCall(random, mine, steps + n - 1);
                if (CallKey(file, call) != ACCESS_OK) return 2;
                ApplyCall(call, mine);
                if (!Report(progress, n)) return 3;
            }
        }, pause);
        ASSERT_GE(done, 0) << "the writer stopped by itself in round " << round;
        const KeySet before = KeysAfter(keys, seed, steps, done), after = KeysAfter(keys, seed, steps, done + 1);
        const KeySet seenKept = KeysIn(kept);
        WORD fresh = access_open_key_file(0, path.c_str(), kLongKey, 1);
        ASSERT_NE(fresh, 0);
        const KeySet seenFresh = KeysIn(fresh);
        access_close_key_file(fresh);
        access_check::DirectoryReport report = access_check::CheckDirectory(dir.path());
        const bool isBefore = seenKept == before && seenFresh == before;
        const bool isAfter = seenKept == after && seenFresh == after;
        if (report.FindingCount() != 0 || (!isBefore && !isAfter)) {
            ++inconsistent;
            ADD_FAILURE() << "round " << round << " after " << done << " calls: kept reader saw " << seenKept.size()
                          << " entries, fresh one " << seenFresh.size() << ", before " << before.size() << ", after "
                          << after.size() << "\n" << Joined(report.AllFindings());
        }
        keys = isAfter ? after : before;
        steps += isAfter ? done + 1 : done;
    }
    access_close_key_file(kept);
    std::printf("%d kills, %d inconsistent afterwards, %zu entries\n", rounds, inconsistent, keys.size());
    EXPECT_EQ(inconsistent, 0);
}

}  // namespace
