// A test body run in a child process, so that a library it loads there is loaded and unloaded
// there and this process keeps nothing of it between tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "child_process.h"
#include "script_checks.h"

namespace testsupport {

// Runs the body in a child process; its failures are printed there and fail the test here.
inline void InChild(const std::function<void()>& body) {
    const pid_t child = Spawn([&] {
        body();
        EXPECT_SCRIPT_DONE();
        std::fflush(nullptr);
        return testing::Test::HasFailure() ? 1 : 0;
    });
    EXPECT_EQ(ExitCodeOf(child), 0) << "the child process's failures are printed above";
}

}  // namespace testsupport
