// Test main: every test starts on a fresh layer state and the virtual clock.
#include <gtest/gtest.h>

#include "win/layer.h"

namespace {
class FreshLayerPerTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        layer::Reset();
        layer::UseVirtualClock();
    }
    void OnTestEnd(const testing::TestInfo&) override { layer::Reset(); }
};
}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new FreshLayerPerTest);
    return RUN_ALL_TESTS();
}
