// The layer's handle tables outlive the program's statics: a file handle closed by a static object's
// destructor after main returns is closed cleanly, not looked up in a table already destroyed.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "program_run.h"
#include "scratch_directory.h"

namespace {

TEST(HandlesAtExit, AFileClosedByAStaticDestroyedAfterMainClosesCleanly) {
    ScratchDirectory dir;
    std::ofstream(dir / "lock.fil") << "lock";
    // Freed memory is filled with a pattern, so a lookup in a destroyed table cannot pass by luck.
    setenv("MALLOC_PERTURB_", "165", 1);
    pid_t pid = testsupport::StartProgram(CLOSE_AT_EXIT_PROBE, {dir / "lock.fil"}, dir / "probe");
    testsupport::ProgramRun run = testsupport::FinishProgram(pid, dir / "probe");
    unsetenv("MALLOC_PERTURB_");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
}

}  // namespace
