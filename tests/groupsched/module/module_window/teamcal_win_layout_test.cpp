// The module window's layout: the button bar, the schedule view and, below the box splitter, the
// inbox or outbox pane that INBOX and OUTBOX ask for, placed by BOX HEIGHT; the splitter dragged
// with the mouse; and what closing the window keeps for the next one.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "groupsched/data/settings/integer_setting.h"
#include "groupsched/data/state/module_state.h"
#include "module_window_probe.h"
#include "pump.h"
#include "scratch_home.h"
#include "test_host.h"
#include "win/input.h"

namespace {

using testsupport::ChildRect;
using testsupport::ClientSize;
using testsupport::InChild;
using testsupport::TestHost;

// The settings file lies in a scratch home. What a test writes there before InChild is what the
// TestHost inside starts from, because it is given the same path.
class ModuleWindowLayout : public testing::Test {
protected:
    void SetUp() override { teamcal::SetHostSettingsFile(home_.SettingsFile()); }

    testsupport::ScratchHome home_;
};

struct LayoutCase {
    const char* what;
    int inbox;
    int outbox;
    // Empty means the key is absent from the file, which the window answers with the lower half;
    // it is not the same as a height of 0.
    std::optional<int> boxHeight;  // BOX HEIGHT before the window is made
    UINT pane;                     // the pane shown, 0 for none
};

const LayoutCase kLayouts[] = {
    {"neither pane: the view takes all below the bar", 0, 0, std::nullopt, 0},
    {"INBOX: the inbox in the lower half", 1, 0, std::nullopt, testsupport::kInboxId},
    {"OUTBOX: the outbox in the lower half", 0, 1, std::nullopt, testsupport::kOutboxId},
    {"INBOX wins over OUTBOX", 1, 1, std::nullopt, testsupport::kInboxId},
    {"BOX HEIGHT places the splitter", 0, 1, 80, testsupport::kOutboxId},
    {"BOX HEIGHT beyond the window: the splitter at the top", 1, 0, 5000, testsupport::kInboxId},
    {"BOX HEIGHT without a pane: no splitter", 0, 0, 80, 0},
};

TEST_F(ModuleWindowLayout, TheSettingsPickThePaneAndTheSplittersPlace) {
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.what);
        WriteIntegerSetting(kInbox, c.inbox);
        WriteIntegerSetting(kOutbox, c.outbox);
        // A null value deletes the key. The cases share one settings file, so a row without a
        // height must not inherit one from an earlier row, however the table is ordered.
        if (c.boxHeight) WriteIntegerSetting(kBoxHeight, *c.boxHeight);
        else WritePrivateProfileString(kGroupScheduleSection, kBoxHeight.key, nullptr, home_.SettingsFile().c_str());
        // A failed ASSERT and the return for the rows without a pane leave only this lambda; the
        // loop goes on with the next row.
        InChild([&] {
            TestHost host(home_.SettingsFile());
            ASSERT_TRUE(host.Loaded());
            host.Open();
            HWND window = host.MakeWindowWithoutSite();
            ASSERT_TRUE(window);
            testsupport::PumpMessages();
            const SIZE client = ClientSize(window);
            const int w = client.cx;
            const int h = client.cy;
            // ChildRect gives an optional, so a child that is not there fails the comparison
            // instead of being read.
            EXPECT_EQ(ChildRect(window, testsupport::kButtonBarId), (RECT{0, 0, w, testsupport::kBarHeight}));
            const auto inbox = ChildRect(window, testsupport::kInboxId);
            const auto outbox = ChildRect(window, testsupport::kOutboxId);
            const auto splitter = ChildRect(window, testsupport::kBoxSplitterId);
            EXPECT_EQ(inbox.has_value(), c.pane == testsupport::kInboxId);
            EXPECT_EQ(outbox.has_value(), c.pane == testsupport::kOutboxId);
            if (c.pane == 0) {
                EXPECT_FALSE(splitter) << "made and removed at once";
                EXPECT_EQ(ChildRect(window, testsupport::kScheduleViewId), (RECT{0, testsupport::kBarHeight, w, h}));
                return;
            }
            // BOX HEIGHT counts up from the bottom of the client area and the result stops at 0.
            // With h = 301, a height of 80 gives 221 and 5000 gives 0. Without a setting 301 - 150
            // = 151, so the odd pixel goes to the upper part.
            const int top = c.boxHeight ? std::max(h - *c.boxHeight, 0) : h - h / 2;
            EXPECT_EQ(splitter, (RECT{0, top, w, top + testsupport::kSplitterHeight}));
            // The view's bottom never rises above the bar's. When the splitter is at the top, the
            // view keeps its place below the bar with no height.
            EXPECT_EQ(ChildRect(window, testsupport::kScheduleViewId),
                      (RECT{0, testsupport::kBarHeight, w, std::max(top, testsupport::kBarHeight)}));
            EXPECT_EQ(ChildRect(window, c.pane), (RECT{0, top + testsupport::kSplitterHeight, w, h}));
        });
    }
}

// The second row is the one that shows a write: the setting starts at 0 and has to be 1 after the
// window is closed.
TEST_F(ModuleWindowLayout, ClosingKeepsViewAllMembersAndTellsTheHost) {
    struct Case {
        int before;
        int after;
    } cases[] = {{1, 1}, {0, 1}};  // offline without a site, the window lists all members
    for (const Case& c : cases) {
        WriteIntegerSetting(kViewAllUsers, c.before);
        InChild([&] {
            TestHost host(home_.SettingsFile());
            ASSERT_TRUE(host.Loaded());
            host.Open();
            HWND window = host.MakeWindowWithoutSite();
            ASSERT_TRUE(window);
            // The messages sent while the window opened are dropped, so the list compared below
            // holds only what closing sends: one message, with the window's number and -1.
            host.Messages().clear();
            SendMessage(host.Client(), WM_MDIDESTROY, window.value(), 0);
            EXPECT_EQ(testsupport::MessagesOf(host.Messages(), HM_MODULEWINDOWCLOSED),
                      (std::vector<testsupport::HostMessage>{
                          {HM_MODULEWINDOWCLOSED, static_cast<WPARAM>(testsupport::kWindowNumber), -1}}));
        });
        // Read from the file itself and with an empty default. A key that was never written gives
        // an empty string here and cannot pass as a default value.
        char written[16] = {};
        GetPrivateProfileString(kGroupScheduleSection, kViewAllUsers.key, "", written, sizeof written,
                                home_.SettingsFile().c_str());
        EXPECT_EQ(std::string(written), std::to_string(c.after)) << c.before;
    }
}

TEST_F(ModuleWindowLayout, DraggingTheSplitterKeepsTheBoxHeightForTheNextWindow) {
    WriteIntegerSetting(kInbox, 1);
    InChild([&] {
        TestHost host(home_.SettingsFile());
        ASSERT_TRUE(host.Loaded());
        host.Open();
        HWND window = host.MakeWindowWithoutSite();
        ASSERT_TRUE(window);
        testsupport::PumpMessages();
        const SIZE client = ClientSize(window);
        // The dereference relies on INBOX being 1, set above: without a pane there is no splitter
        // to measure.
        const RECT before = *ChildRect(window, testsupport::kBoxSplitterId);
        HWND splitter = GetDlgItem(window, testsupport::kBoxSplitterId);
        // The splitter is gripped 2 pixels below its top edge. The drag is relative to that point,
        // so 60 pixels up with the mouse is 60 pixels up for the splitter's top.
        const POINT grab = layer::input::ClientPointOnScreen(splitter, {100, 2});
        layer::input::MouseDown(grab);
        // Each input is handled before the next one is made, so the splitter has seen the button
        // go down when the move arrives.
        testsupport::PumpMessages();
        layer::input::MouseMove({grab.x, grab.y - 60});
        testsupport::PumpMessages();
        layer::input::MouseUp({grab.x, grab.y - 60});
        testsupport::PumpMessages();

        const int top = before.top - 60;
        EXPECT_EQ(ChildRect(window, testsupport::kBoxSplitterId),
                  (RECT{0, top, client.cx, top + testsupport::kSplitterHeight}));
        EXPECT_EQ(ChildRect(window, testsupport::kScheduleViewId), (RECT{0, testsupport::kBarHeight, client.cx, top}));
        EXPECT_EQ(ChildRect(window, testsupport::kInboxId),
                  (RECT{0, top + testsupport::kSplitterHeight, client.cx, client.cy}));
        // The height is kept when the button is released, while the window is still open. In a
        // client area 400 high the splitter starts at 200 and goes to 140, which keeps 260; the
        // next window of that size computes 400 - 260 = 140 again.
        EXPECT_EQ(ReadIntegerSetting(kBoxHeight), client.cy - top);

        SendMessage(host.Client(), WM_MDIDESTROY, window.value(), 0);
        window = host.MakeWindowWithoutSite();
        ASSERT_TRUE(window);
        testsupport::PumpMessages();
        EXPECT_EQ(ChildRect(window, testsupport::kBoxSplitterId),
                  (RECT{0, top, client.cx, top + testsupport::kSplitterHeight}))
            << "the next window opens with the splitter where it was left";
    });
}

}  // namespace
