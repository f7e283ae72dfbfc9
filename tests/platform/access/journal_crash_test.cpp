// Writers killed at random points: every kill leaves the data set as it was before the step under
// way or after it, and the checker finds nothing. ACCESS_CRASH_ROUNDS sets the number of kills
// (bench/crash_kills.sh runs 1000).
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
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

// Starts a writer making the seeded run's steps on the data set from the model, kills it at a
// random point and returns the number of steps it reported done; -1 when it stopped by itself.
long KillAWriter(const std::string& dir, const KeyedModel& model, unsigned seed, std::mt19937& pause) {
    int progress[2];
    if (pipe(progress) != 0) return -1;
    pid_t child = testsupport::Spawn([&] {
        close(progress[0]);
        KeyedDataSet set(dir);
        if (!set.IsOpen()) return 1;
        std::mt19937 random(seed);
        KeyedModel mine = model;
        for (long done = 1;; ++done) {
            KeyedStep step = NextStep(random, mine);
            if (set.Apply(step) != ACCESS_OK) return 2;
            ApplyToModel(step, mine);
            if (write(progress[1], &done, sizeof done) != sizeof done) return 3;
        }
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
        const long done = KillAWriter(dir, model, seed, pause);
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

}  // namespace
