#include <gtest/gtest.h>

#include "byte_holder.h"
#include "groupsched/data/state/network_timer.h"
#include "groupsched/data/workgroup.h"
#include "module_window.h"
#include "site_directory.h"
#include "win/scripted_user.h"

namespace {

using testsupport::ByteHolder;
using testsupport::RunChild;
using testsupport::SiteDirectory;
using testsupport::WaitForChild;

class SiteLock : public testing::Test {
protected:
    void SetUp() override { SetSitePath(site_.Site().c_str()); }

    // Whether a fresh process gets the site lock with one attempt (and lets it go again).
    bool OtherProcessGetsSiteLock() {
        return WaitForChild(RunChild([] {
                   if (!BEGINSITELOCK(FALSE, FALSE, nullptr, nullptr)) return 0;
                   ENDSITELOCK();
                   return 1;
               })) == 1;
    }

    SiteDirectory site_;
};

TEST_F(SiteLock, NestedBeginsLockOnceAndTheLastEndUnlocks) {
    ASSERT_TRUE(BEGINSITELOCK(FALSE, FALSE, nullptr, nullptr));
    EXPECT_EQ(site_.Bytes("lock.fil"), std::string(1024, '\0'));  // made at the first lock
    ASSERT_TRUE(BEGINSITELOCK(TRUE, TRUE, "login", nullptr));
    ASSERT_TRUE(BEGINSITELOCK(FALSE, FALSE, nullptr, "/no/such/site/"));  // inner calls only count
    EXPECT_EQ(teamcal::SiteLockDepth(), 3);
    for (int depth = 3; depth >= 1; --depth) {
        EXPECT_FALSE(OtherProcessGetsSiteLock()) << "depth " << depth;
        ENDSITELOCK();
        EXPECT_EQ(teamcal::SiteLockDepth(), depth - 1);
    }
    EXPECT_TRUE(OtherProcessGetsSiteLock());
    ENDSITELOCK();  // not held: nothing
    EXPECT_EQ(teamcal::SiteLockDepth(), 0);
    EXPECT_TRUE(layer::RecordedOf("box").empty());
}

TEST_F(SiteLock, OneProcessKillsWhileHoldingAndTheLockIsFree) {
    testsupport::Signal held;
    pid_t holder = RunChild([&] {
        held.Raise(BEGINSITELOCK(FALSE, FALSE, nullptr, nullptr) ? 1 : 0);
        ::pause();
        return 0;
    });
    ASSERT_EQ(held.Await(), 1);
    EXPECT_FALSE(BEGINSITELOCK(FALSE, FALSE, nullptr, nullptr));
    EXPECT_EQ(teamcal::SiteLockDepth(), 0);
    ::kill(holder, SIGKILL);
    EXPECT_EQ(WaitForChild(holder), -1);
    EXPECT_TRUE(BEGINSITELOCK(FALSE, FALSE, nullptr, nullptr));
    ENDSITELOCK();
}

TEST_F(SiteLock, SitePathArgumentTakesThePlaceOfSitePath) {
    SetSitePath("");
    EXPECT_FALSE(BEGINSITELOCK(FALSE, FALSE, nullptr, nullptr));
    EXPECT_FALSE(std::filesystem::exists(site_.SiteFile("lock.fil")));
    ASSERT_TRUE(BEGINSITELOCK(FALSE, FALSE, nullptr, site_.Site().c_str()));
    EXPECT_TRUE(std::filesystem::exists(site_.SiteFile("lock.fil")));
    ENDSITELOCK();
    EXPECT_FALSE(BEGINSITELOCK(FALSE, FALSE, nullptr, (site_.Site() + "missing/").c_str()));
    EXPECT_EQ(teamcal::SiteLockDepth(), 0);
}

TEST_F(SiteLock, BusyWithoutMessageFailsSilently) {
    ByteHolder other(site_.Site(), kSiteLockByte);
    ASSERT_TRUE(other.Held());
    struct Case {
        BOOL wait;
        std::int64_t elapsedMs;
    } cases[] = {{TRUE, 10 * 1000}, {FALSE, 0}};
    for (const Case& c : cases) {
        std::int64_t start = layer::NowMs();
        EXPECT_FALSE(BEGINSITELOCK(c.wait, FALSE, "login", nullptr));
        EXPECT_EQ(layer::NowMs() - start, c.elapsedMs);
        EXPECT_EQ(teamcal::SiteLockDepth(), 0);
    }
    EXPECT_TRUE(layer::RecordedOf("box").empty());
    EXPECT_TRUE(layer::RecordedOf("beep").empty());
    // The hourglass was shown and put back.
    auto cursors = layer::RecordedOf("cursor");
    EXPECT_GE(cursors.size(), 2u);
}

TEST_F(SiteLock, BusyBoxNamesTheOperationAndCancelGivesUp) {
    HWND window = testsupport::MakeModuleWindow();
    ByteHolder other(site_.Site(), kSiteLockByte);
    ASSERT_TRUE(other.Held());
    struct Case {
        const char* operation;
        const char* text;
    } cases[] = {
        {"login", "The login operation could not be completed because the workgroup files are currently in use."},
        {nullptr, "This operation could not be completed because the workgroup files are currently in use."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        layer::ClearRecording();
        teamcal::StartNetworkTimer();
        int stoppedWhileUp = 0;
        auto timerState = [&](HWND) { stoppedWhileUp += teamcal::IsNetworkTimerRunning() ? 0 : 1; };
        layer::script::ExpectBox(c.text).Inspect("timer", timerState).Then(layer::script::Answer(IDRETRY));
        layer::script::ExpectBox(c.text).Inspect("timer", timerState).Then(layer::script::Answer(IDCANCEL));
        std::int64_t start = layer::NowMs();
        EXPECT_FALSE(BEGINSITELOCK(TRUE, TRUE, c.operation, nullptr));
        EXPECT_EQ(layer::NowMs() - start, 2 * 10 * 1000);  // the first wait and the retried one
        EXPECT_EQ(stoppedWhileUp, 2);
        EXPECT_TRUE(teamcal::IsNetworkTimerRunning());
        EXPECT_EQ(teamcal::SiteLockDepth(), 0);
        auto boxes = layer::RecordedOf("box");
        ASSERT_EQ(boxes.size(), 2u);
        for (const auto& box : boxes) {
            EXPECT_EQ(box.caption, "Group Scheduling");
            EXPECT_EQ(box.flags, MB_RETRYCANCEL | MB_ICONSTOP | MB_TASKMODAL);
            EXPECT_EQ(box.window, window);
        }
        auto beeps = layer::RecordedOf("beep");
        ASSERT_EQ(beeps.size(), 2u);
        EXPECT_EQ(beeps[0].flags, MB_ICONSTOP);
        EXPECT_TRUE(layer::script::Failures().empty());
        teamcal::StopNetworkTimer();
    }
}

TEST_F(SiteLock, RetryAfterTheOtherUserLetsGoGetsTheLock) {
    auto other = std::make_unique<ByteHolder>(site_.Site(), kSiteLockByte);
    ASSERT_TRUE(other->Held());
    layer::script::ExpectBoxContaining("The confirm request operation")
        .Inspect("the other user finishes", [&](HWND) { EXPECT_TRUE(other->Release()); })
        .Then(layer::script::Answer(IDRETRY));
    ASSERT_TRUE(BEGINSITELOCK(FALSE, TRUE, "confirm request", nullptr));
    EXPECT_EQ(teamcal::SiteLockDepth(), 1);
    EXPECT_FALSE(OtherProcessGetsSiteLock());
    ENDSITELOCK();
    EXPECT_TRUE(OtherProcessGetsSiteLock());
    // Without the module window the box still comes up, owned by nobody.
    EXPECT_FALSE(layer::RecordedOf("box")[0].window);
}

}  // namespace
