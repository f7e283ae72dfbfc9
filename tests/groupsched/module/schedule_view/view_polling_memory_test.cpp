// Polling with a connected member who has 10^4 appointments on the day, as a program runs (no
// drawing logs kept, its transcript going to a sink): once the first polls are over, no live count
// of the process grows.
#include <gtest/gtest.h>
#include <malloc.h>

#include <memory>

#include "groupsched/module/network_update/network_update.h"
#include "view_fixture.h"
#include "win/gdi_log.h"
#include "win/gdi_objects.h"
#include "win/global_memory.h"
#include "win/recorder.h"

namespace {

using viewtest::ViewTest;

constexpr int kAppointments = 10000;
constexpr int kSlotsPerDay = 96;

// The allocator's per-thread caches count as allocated, so the byte count may move by a few
// small chunks from one poll to another without anything being kept; a poll that keeps records
// grows it by hundreds of bytes each time.
constexpr std::size_t kAllocatorSlack = 1024;

std::size_t AllocatedBytes() { return mallinfo2().uordblks; }

class PollingMemory : public ViewTest {
protected:
    // The network update of one poll and the painting it causes.
    void Poll() {
        teamcal::NetworkUpdate();
        testsupport::PumpMessages();
    }
};

TEST_F(PollingMemory, FiftyPollsOfTenThousandAppointmentsKeepEveryLiveCount) {
    layer::KeepDrawingLogs(false);
    auto transcriptLines = std::make_shared<std::size_t>(0);
    layer::SetRecordingSink([transcriptLines](const layer::RecordedEvent&) { ++*transcriptLines; });
    for (int i = 0; i < kAppointments; ++i) Publish("Bob", i % kSlotsPerDay, 1, 1);
    MakeView();
    ListExpanded();
    view_->ConnectToUser(EntryNamed("Bob"), true, false, &module_);
    ASSERT_EQ(EntryNamed("Bob")->appointments.size(), static_cast<std::size_t>(kAppointments));

    for (int poll = 1; poll <= 10; ++poll) Poll();
    const std::size_t globalBlocks = layer::LiveGlobalBlocks();
    const std::size_t gdiObjects = layer::LiveGdiObjects();
    const std::size_t bytes = AllocatedBytes();
    const std::size_t linesAfterTen = *transcriptLines;
    for (int poll = 11; poll <= 50; ++poll) Poll();
    EXPECT_EQ(layer::LiveGlobalBlocks(), globalBlocks);
    EXPECT_EQ(layer::LiveGdiObjects(), gdiObjects);
    EXPECT_LT(AllocatedBytes(), bytes + kAllocatorSlack) << "bytes allocated after ten polls: " << bytes;
    EXPECT_GT(*transcriptLines, linesAfterTen) << "each poll shows the wait cursor";
    EXPECT_TRUE(layer::Recording().empty());
    EXPECT_EQ(EntryNamed("Bob")->appointments.size(), static_cast<std::size_t>(kAppointments));
}

}  // namespace
