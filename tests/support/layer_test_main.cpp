// Test main: every test starts on a fresh layer state and the virtual clock, keeping drawing logs,
// and a test whose scripted user met a problem it did not check fails the run.
#include <gtest/gtest.h>

#include <cstdio>

#include "script_checks.h"
#include "win/gdi_log.h"
#include "win/layer.h"
#include "win/scripted_user.h"

namespace {

bool g_uncheckedScriptProblems = false;

class FreshLayerPerTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        layer::Reset();
        layer::UseVirtualClock();
        layer::KeepDrawingLogs(true);
    }
    void OnTestEnd(const testing::TestInfo& info) override {
        std::string problems = testsupport::ScriptProblems();
        if (!problems.empty()) {
            std::fprintf(stderr, "%s.%s: scripted user problems not checked by the test:\n%s",
                         info.test_suite_name(), info.name(), problems.c_str());
            g_uncheckedScriptProblems = true;
        }
        layer::Reset();
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new FreshLayerPerTest);
    int result = RUN_ALL_TESTS();
    return result != 0 || g_uncheckedScriptProblems ? 1 : 0;
}
