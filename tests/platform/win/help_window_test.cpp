// The help window a live user sees for a help call: the file, the context and the topic's name
// the program listed; Esc, its Close button and HELP_QUIT close it. Without a live user a help call
// is recorded and opens nothing.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "win/dialogs.h"
#include "win/help_topics.h"
#include "win/recorder.h"
#include "win/scripted_user.h"
#include "win/windows.h"

namespace {

constexpr char kFile[] = "SAMPLE.HLP";
constexpr std::array<layer::help::Topic, 3> kTopics{{
    {4010, "Log In dialog"},
    {4020, "Connect command"},
    {4020, "Disconnect command"},
}};

std::string TextOf(HWND window) {
    char buffer[512] = {};
    GetWindowText(window, buffer, sizeof buffer);
    return buffer;
}

// Dispatches what is queued, as the program's loop does between the person's actions.
void DispatchQueued() {
    MSG msg;
    while (PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

class HelpWindow : public testing::Test {
protected:
    // Listed twice, as a module loaded again lists its topics: each name is shown once.
    static void SetUpTestSuite() {
        layer::help::RegisterHelpTopics(kFile, kTopics);
        layer::help::RegisterHelpTopics(kFile, kTopics);
    }
    void SetUp() override { layer::SetLiveUser([] {}); }
    void TearDown() override {
        WinHelp(NULL, kFile, HELP_QUIT, 0);
        layer::SetLiveUser({});
    }
};

TEST_F(HelpWindow, NamesTheFileTheContextAndTheListedTopics) {
    struct Case {
        const char* file;
        UINT command;
        ULONG_PTR data;
        const char* text;
    };
    const Case cases[] = {
        {kFile, HELP_CONTEXT, 4010, "Help file: SAMPLE.HLP\nContext: 4010\nTopic: Log In dialog"},
        {"sample.hlp", HELP_CONTEXT, 4020,
         "Help file: sample.hlp\nContext: 4020\nTopic: Connect command, Disconnect command"},
        {kFile, HELP_CONTEXT, 4999, "Help file: SAMPLE.HLP\nContext: 4999\nTopic: (not listed by the program)"},
        {"OTHER.HLP", HELP_CONTEXT, 4010, "Help file: OTHER.HLP\nContext: 4010\nTopic: (not listed by the program)"},
        {kFile, HELP_CONTENTS, 0, "Help file: SAMPLE.HLP\nTopic: Contents"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(WinHelp(NULL, c.file, c.command, c.data));
        HWND help = layer::help::HelpWindow();
        ASSERT_TRUE(help);
        EXPECT_TRUE(IsWindowVisible(help));
        EXPECT_EQ(TextOf(help), "Help");
        EXPECT_EQ(TextOf(GetDlgItem(help, 1)), c.text);
        EXPECT_EQ(TextOf(GetDlgItem(help, IDCANCEL)), "Close");
        EXPECT_EQ(GetFocus(), help);
    }
}

TEST_F(HelpWindow, EscTheCloseButtonAndHelpQuitCloseIt) {
    HWND owner = CreateWindow("static", "owner", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, NULL, HMENU(), HINSTANCE(),
                              nullptr);
    SetFocus(owner);

    WinHelp(owner, kFile, HELP_CONTEXT, 4010);
    HWND help = layer::help::HelpWindow();
    ASSERT_TRUE(help);
    layer::input::PressKey(VK_ESCAPE);
    DispatchQueued();
    EXPECT_FALSE(IsWindow(help));
    EXPECT_FALSE(layer::help::HelpWindow());
    EXPECT_EQ(GetFocus(), owner) << "the focus went back where it was";

    WinHelp(owner, kFile, HELP_CONTEXT, 4010);
    help = layer::help::HelpWindow();
    ASSERT_TRUE(help);
    layer::input::Click(layer::input::CentreOf(GetDlgItem(help, IDCANCEL)));
    DispatchQueued();
    EXPECT_FALSE(IsWindow(help));

    WinHelp(owner, kFile, HELP_CONTEXT, 4010);
    WinHelp(owner, "OTHER.HLP", HELP_QUIT, 0);
    EXPECT_TRUE(layer::help::HelpWindow()) << "quitting another file leaves this one open";
    WinHelp(owner, "sample.hlp", HELP_QUIT, 0);
    EXPECT_FALSE(layer::help::HelpWindow());
    EXPECT_EQ(GetFocus(), owner);

    // Asked for from a child of the program's window, the help goes with that window.
    HWND child = CreateWindow("button", "Help", WS_CHILD | WS_VISIBLE, 0, 0, 40, 20, owner, ChildId(9), HINSTANCE(),
                              nullptr);
    WinHelp(child, kFile, HELP_CONTEXT, 4010);
    help = layer::help::HelpWindow();
    ASSERT_TRUE(help);
    EXPECT_EQ(GetWindow(help, GW_OWNER), owner);
    DestroyWindow(owner);
    EXPECT_FALSE(IsWindow(help));
    EXPECT_FALSE(layer::help::HelpWindow());
}

TEST(HelpWithoutALiveUser, IsRecordedAndOpensNothing) {
    layer::ClearRecording();
    EXPECT_TRUE(WinHelp(NULL, kFile, HELP_CONTEXT, 4010));
    EXPECT_FALSE(layer::help::HelpWindow());
    const std::vector<layer::RecordedEvent> events = layer::Recording();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, "help");
    EXPECT_EQ(events[0].caption, kFile);
    EXPECT_EQ(events[0].flags, HELP_CONTEXT);
    EXPECT_EQ(events[0].value, 4010);
}

}  // namespace
