// run_session.sh, the main job's several-user session, run as its own process with a TMPDIR of
// the test's own: each run leaves one session directory, the one OUT/session links to; the older
// ones that the script made go at the next run, and nothing else does. The users' settings files
// that the session's organisers wrote are theirs alone.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "program_run.h"
#include "scratch_directory.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kMark = ".made-by-run_session";

class RunSession : public testing::Test {
protected:
    // One run of the script with TMPDIR at the scratch directory and OUT at its out/.
    testsupport::ProgramRun Run(const std::string& name) {
        const std::string base = scratch / name;
        return testsupport::FinishProgram(
            testsupport::StartProgram("/usr/bin/env", {"TMPDIR=" + scratch.path(), RUN_SESSION, BUILD_DIRECTORY, Out()},
                                      base),
            base);
    }
    std::string Out() const { return scratch / "out"; }
    std::string Linked() const { return fs::read_symlink(Out() + "/session").string(); }
    // The names of the scratch directory's group-session.* entries.
    std::set<std::string> Sessions() const {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(scratch.path()))
            if (entry.path().filename().string().starts_with("group-session.")) names.insert(entry.path().string());
        return names;
    }
    // A directory of the session's name form, with the script's mark when marked.
    std::string Plant(const std::string& name, bool marked) const {
        const std::string dir = scratch / ("group-session." + name);
        fs::create_directory(dir);
        if (marked) std::ofstream(dir + "/" + kMark);
        return dir;
    }

    ScratchDirectory scratch{"run-session"};
};

TEST_F(RunSession, EachRunKeepsOnlyItsOwnSessionDirectory) {
    testsupport::ProgramRun first = Run("first");
    ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    const std::string firstSession = Linked();
    EXPECT_EQ(Sessions(), std::set<std::string>{firstSession});
    // The organisers wrote their users' log-in hashes and passwords into their settings files.
    for (const char* user : {"ann", "bob"}) {
        struct stat info {};
        ASSERT_EQ(::stat((firstSession + "/" + user + "/TORVEX.INI").c_str(), &info), 0) << user;
        EXPECT_EQ(info.st_mode & 0777, 0600u) << user;
    }

    testsupport::ProgramRun second = Run("second");
    ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
    EXPECT_NE(Linked(), firstSession);
    EXPECT_EQ(Sessions(), std::set<std::string>{Linked()}) << "the first run's directory went";
}

TEST_F(RunSession, OnlyUnheldDirectoriesTheScriptMadeAreRemoved) {
    const std::string leftover = Plant("leftover", true);
    const std::string foreign = Plant("foreign", false);
    const std::string held = Plant("held", true);
    // A run still going holds its directory's mark locked.
    const int lock = ::open((held + "/" + kMark).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);

    testsupport::ProgramRun run = Run("run");
    ::close(lock);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_EQ(Sessions(), (std::set<std::string>{foreign, held, Linked()}));
}

}  // namespace
