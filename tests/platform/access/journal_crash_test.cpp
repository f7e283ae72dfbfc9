// Writers killed at random points: every kill leaves the data set as it was before the step under
// way or after it, and the checker finds nothing. ACCESS_CRASH_ROUNDS sets the number of kills
// (bench/crash_kills.sh runs 1000).
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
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

TEST(JournalCrash, AKilledWriterLeavesTheDataSetAsBeforeOrAfterItsStep) {
    engine_test::ScratchDirectory dir;
    KeyedModel model;
    std::mt19937 pause(16);
    const int rounds = Rounds();
    int inconsistent = 0, unreported = 0;
    for (int round = 0; round < rounds && inconsistent == 0; ++round) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const unsigned seed = 1000u + static_cast<unsigned>(round);
        pid_t child = testsupport::Spawn([&] {
            close(progress[0]);
            KeyedDataSet set(dir.path());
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
        ASSERT_EQ(testsupport::ExitCodeOf(child), 128 + SIGKILL) << "the writer stopped by itself in round " << round;
        long done = 0, reported = 0;
        while (read(progress[0], &reported, sizeof reported) == sizeof reported) done = reported;
        close(progress[0]);

        access_check::DirectoryReport report = access_check::CheckDirectory(dir.path());
        KeyedModel before = After(model, seed, done), after = After(model, seed, done + 1);
        KeyedDataSet set(dir.path());
        ASSERT_TRUE(set.IsOpen());
        KeyedModel read = set.Read();
        const bool isBefore = read == before && set.KeysMatch(before);
        const bool isAfter = read == after && set.KeysMatch(after);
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

}  // namespace
