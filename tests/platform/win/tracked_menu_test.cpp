// TrackPopupMenu: a pop-up menu as a modal loop of the scripted user, its messages, the command
// posted to the owner after the loop, and what happens when the script does not expect it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_test_support.h"
#include "win/scripted_user.h"
#include "script_checks.h"

namespace {

using namespace menu_test;

constexpr UINT kPrint = 500;

// The person choosing an item of the menu that is up, or pressing F1 on it.
layer::script::Action Pick(UINT command, bool help = false) {
    return help ? layer::script::MenuItemHelp(command) : layer::script::PickMenuItem(command);
}

class TrackedMenu : public MenuFrameTest {
protected:
    void SetUp() override {
        MenuFrameTest::SetUp();
        g_contextMenu = CreatePopupMenu();
        HMENU sendTo = CreatePopupMenu();
        AppendMenu(sendTo, MF_STRING, kPrint, "&Printer");
        AppendMenu(g_contextMenu, MF_STRING, kOpen, "&Open...");
        AppendMenu(g_contextMenu, MF_STRING | MF_GRAYED, kDeleteWorkgroup, "&Delete");
        AppendMenu(g_contextMenu, MF_SEPARATOR, 0, nullptr);
        AppendMenu(g_contextMenu, MF_POPUP, sendTo, "&Send To");
    }
    static BOOL Track() { return TrackPopupMenu(g_contextMenu, TPM_RIGHTBUTTON, 50, 60, 0, g_frame, nullptr); }

    static std::vector<std::string> Outcomes() {
        std::vector<std::string> out;
        for (const layer::RecordedEvent& e : layer::RecordedOf("menu")) out.push_back(e.caption);
        return out;
    }
};

TEST_F(TrackedMenu, APickedItemEndsTheLoopAndItsCommandIsPostedToTheOwner) {
    layer::script::ExpectMenu().Then(Pick(kOpen));
    EXPECT_TRUE(Track());
    const std::vector<std::string> during = {
        "initmenupopup context 0", "enteridle 2 frame", "select 57601 in context", "enteridle 2 frame", "menu closed",
    };
    EXPECT_EQ(g_log, during);
    Pump();
    EXPECT_EQ(g_log.back(), "command 57601 menu");
    EXPECT_SCRIPT_DONE();
    EXPECT_EQ(Outcomes(), (std::vector<std::string>{"chosen"}));
    std::vector<layer::RecordedEvent> modals = layer::RecordedOf("modal");
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_NE(modals[0].text.find("&Open... | &Delete | - | &Send To"), std::string::npos) << modals[0].text;
}

TEST_F(TrackedMenu, WhatThePersonDoesDecidesTheCommand) {
    struct Case {
        const char* what;
        layer::script::Action action;
        std::vector<std::string> tail;  // the last lines after pumping
        std::vector<std::string> outcomes;
    };
    const std::vector<Case> cases = {
        {"an item of a sub-menu opens it on the way", Pick(kPrint),
         {"select &Send To in context", "initmenupopup &Send To 3", "enteridle 2 frame", "select 500 in &Send To",
          "enteridle 2 frame", "menu closed", "command 500 menu"},
         {"chosen"}},
        {"a greyed item closes the menu with nothing", Pick(kDeleteWorkgroup),
         {"select 40033 in context", "enteridle 2 frame", "menu closed"},
         {"greyed"}},
        {"Esc closes it", layer::script::Key(VK_ESCAPE), {"enteridle 2 frame", "menu closed"}, {"cancelled"}},
        {"F1 on an item closes it with nothing", Pick(kOpen, true),
         {"select 57601 in context", "enteridle 2 frame", "enteridle 2 frame", "menu closed"},
         {"help"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_log.clear();
        layer::ClearRecording();
        layer::script::ExpectMenu().Then(c.action);
        EXPECT_TRUE(Track());
        Pump();
        ASSERT_GE(g_log.size(), c.tail.size());
        EXPECT_EQ(std::vector<std::string>(g_log.end() - static_cast<std::ptrdiff_t>(c.tail.size()), g_log.end()),
                  c.tail);
        EXPECT_EQ(Outcomes(), c.outcomes);
        EXPECT_SCRIPT_DONE();
    }
}

TEST_F(TrackedMenu, TheOwnersInitMenuPopupHandlerRunsBeforeThePersonPicks) {
    g_program = [](HWND, UINT msg, WPARAM wp, LPARAM) {
        if (msg == WM_INITMENUPOPUP) EnableMenuItem(HandleFromWord<HMENU>(static_cast<WORD>(wp)), kOpen, MF_GRAYED);
    };
    layer::script::ExpectMenu().Then(Pick(kOpen));
    EXPECT_TRUE(Track());
    Pump();
    EXPECT_EQ(g_log.back(), "menu closed");
    EXPECT_EQ(Outcomes(), (std::vector<std::string>{"greyed"}));
    EXPECT_SCRIPT_DONE();
}

TEST_F(TrackedMenu, AnUnexpectedMenuFailsWithItsItemsAndIsClosed) {
    EXPECT_TRUE(Track());
    Pump();
    EXPECT_EQ(g_log, (std::vector<std::string>{"initmenupopup context 0", "enteridle 2 frame", "menu closed"}));
    ASSERT_EQ(layer::script::Failures().size(), 1u);
    const std::string& failure = layer::script::Failures()[0];
    EXPECT_NE(failure.find("unexpected menu"), std::string::npos) << failure;
    EXPECT_NE(failure.find("&Open... | &Delete | - | &Send To"), std::string::npos) << failure;
    layer::script::Clear();
}

TEST_F(TrackedMenu, AMenuTheScriptLeavesOpenIsClosedAsAFailure) {
    layer::script::ExpectMenu().Inspect("look only", [](HWND owner) { EXPECT_EQ(owner, g_frame); });
    EXPECT_TRUE(Track());
    Pump();
    EXPECT_EQ(g_log.back(), "menu closed");
    ASSERT_EQ(layer::script::Failures().size(), 1u);
    EXPECT_NE(layer::script::Failures()[0].find("left open"), std::string::npos) << layer::script::Failures()[0];
    layer::script::Clear();
}

TEST_F(TrackedMenu, APickOutsideAnyTrackedMenuOrOfAMissingItemFails) {
    layer::script::ExpectMenu().Then(Pick(kNotOnTheMenu));
    EXPECT_TRUE(Track());
    ASSERT_GE(layer::script::Failures().size(), 1u);
    EXPECT_NE(layer::script::Failures()[0].find("40099"), std::string::npos) << layer::script::Failures()[0];
    layer::script::Clear();

    layer::script::ModalInfo info;
    info.kind = layer::script::ModalKind::Menu;
    EXPECT_EQ(layer::script::PickMenuItem(kOpen).perform(info), "no pop-up menu is up");
}

TEST_F(TrackedMenu, ABadMenuOrOwnerShowsNothing) {
    layer::script::ExpectMenu();
    EXPECT_FALSE(TrackPopupMenu(HMENU::FromValue(0xFFF0), 0, 0, 0, 0, g_frame, nullptr));
    EXPECT_FALSE(TrackPopupMenu(g_contextMenu, 0, 0, 0, 0, HWND::FromValue(0xFFF0), nullptr));
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(layer::script::Unused().size(), 1u);
    layer::script::Clear();
}

}  // namespace
