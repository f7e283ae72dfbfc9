// TEAMCAL.DLL as the host binds it: every export by name and by ordinal, and its answers.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "groupsched/data/teamcal_ids.h"
#include "host/kvhost.h"
#include "scratch_home.h"
#include "test_host.h"
#include "win/help_topics.h"
#include "win/paths.h"
#include "win/recorder.h"
#include "win/scripted_user.h"

namespace {

using testsupport::HostMessage;
using testsupport::InChild;
using testsupport::TestHost;

// One export as both kinds of caller look it up; the two lookups have to lead to the same address.
struct Export {
    WORD ordinal;
    const char* name;
};

// The ordinals have gaps (11 to 16, 16 to 30, 33 to 101), so each is written out and cannot be
// derived from the position in the table.
constexpr Export kExports[] = {{1, "GETCOMPATIBILITYVERSION"}, {2, "OPENMODULE"},         {3, "CLOSEMODULE"},
                               {4, "CREATEMODULEWINDOW"},      {5, "GETMODULEINFO"},      {6, "GETMENUITEMSTRING"},
                               {7, "GETMENUTITLESTRING"},      {8, "MODULENOTIFICATIONPROC"},
                               {9, "GETICONHANDLE"},           {10, "GETMENUHANDLE"},     {11, "PROCESSMENUITEMHELP"},
                               {16, "LOCATEWORKGROUPFILES"},   {30, "GETPATH"},           {31, "CONNECTTOWORKGROUP"},
                               {32, "CREATENEWWORKGROUP"},     {33, "ENUMWORKGROUPS"},    {101, "TIMERPROC"}};

// Gives each test its own scratch home. The module is loaded inside InChild by a TestHost that
// reads the settings file of that home, so no test builds on the module state of another.
class HostModule : public testing::Test {
protected:
    testsupport::ScratchHome home_;
};

TEST_F(HostModule, EveryExportIsBoundByNameAndByOrdinal) {
    InChild([&] {
        TestHost host(home_.SettingsFile());
        ASSERT_TRUE(host.Loaded());
        for (const Export& e : kExports) {
            FARPROC byName = GetProcAddress(host.Library(), e.name);
            // Checked apart from the ordinal, because two failed lookups would both give null and
            // pass the comparison below.
            EXPECT_NE(byName, nullptr) << e.name;
            // MAKEINTRESOURCE carries the number in the low word of the name pointer, which
            // GetProcAddress takes as an ordinal instead of a string.
            EXPECT_EQ(GetProcAddress(host.Library(), MAKEINTRESOURCE(e.ordinal)), byName) << e.name;
        }
        EXPECT_EQ(GetProcAddress(host.Library(), "theApp"), nullptr) << "the application object stays inside";
        EXPECT_EQ(host.Version(), 17);
    });
}

// The site-connection exports as a caller that bound them by ordinal reaches them: the chooser
// of the module's own template, its Cancel in each export, and the two that do nothing.
TEST_F(HostModule, TheSiteConnectionExportsAnswerThroughTheirOrdinals) {
    InChild([&] {
        TestHost host(home_.SettingsFile());
        ASSERT_TRUE(host.Loaded());
        using GetPath = int (*)(LPCSTR, LPSTR, BOOL, HWND);
        using CreateNew = BOOL (*)(HWND, LPSTR);
        using Locate = BOOL (*)(CWnd*);
        using Unused = BOOL (*)();
        // Returns a bare FARPROC. Each cast below has to repeat the export's real signature, since
        // the compiler cannot check it.
        auto bind = [&](WORD ordinal) { return GetProcAddress(host.Library(), MAKEINTRESOURCE(ordinal)); };
        const auto getPath = reinterpret_cast<GetPath>(bind(30));
        const auto createNew = reinterpret_cast<CreateNew>(bind(32));
        const auto locate = reinterpret_cast<Locate>(bind(16));
        // Stops here if a lookup failed, as the calls below would otherwise go through a null
        // pointer.
        ASSERT_TRUE(getPath && createNew && locate);
        EXPECT_EQ(reinterpret_cast<Unused>(bind(31))(), 0);
        EXPECT_EQ(reinterpret_cast<Unused>(bind(33))(), 0);

        // The chooser is accepted below without picking anything, so the directory it returns is
        // the current one. Setting it to the scratch root makes the expected path known.
        ASSERT_TRUE(layer::SetCurrentDirectory(home_.Root().string()));
        char path[260] = "";
        // The answer is scripted before the export is called, because the call does not return
        // until its dialog has been closed.
        layer::script::ExpectFileDialog(IDD_WORKGROUP_DIRECTORY).Click(IDOK);
        EXPECT_EQ(getPath("Pick", path, FALSE, host.Frame()), IDOK);
        // Appending an empty name adds a trailing separator, and path comparison tells "dir/" from
        // "dir". A result without the separator would fail.
        EXPECT_EQ(std::filesystem::path(path), home_.Root() / "") << "the directory with its separator";

        // Filled beforehand so that any write after Cancel shows up.
        char untouched[260] = "kept";
        layer::script::ExpectFileDialog(IDD_WORKGROUP_DIRECTORY).Click(IDCANCEL);
        EXPECT_EQ(getPath("Pick", untouched, FALSE, host.Frame()), IDCANCEL);
        EXPECT_STREQ(untouched, "kept");
        layer::script::ExpectFileDialog(IDD_WORKGROUP_DIRECTORY).Click(IDCANCEL);
        EXPECT_EQ(createNew(host.Frame(), untouched), FALSE);
        layer::script::ExpectFileDialog(IDD_WORKGROUP_DIRECTORY).Click(IDCANCEL);
        // Cancel has a different answer in each export: IDCANCEL from ordinal 30, FALSE from 32
        // and TRUE from 16. Callers cannot test them all in the same way.
        EXPECT_EQ(locate(nullptr), TRUE) << "Cancel in Locate Group Files answers 1";
        EXPECT_FALSE(std::filesystem::exists(home_.Root() / "WGSTATUS.FIL")) << "no site was made";
    });
}

TEST_F(HostModule, ModuleInfoFillsTheBuffersGivenWithinTheirSizes) {
    InChild([&] {
        TestHost host(home_.SettingsFile());
        ASSERT_TRUE(host.Loaded());
        EXPECT_EQ(host.Info(nullptr, 80, nullptr, 80), host.Library()) << "null buffers are skipped";
        struct Case {
            SHORT size;
            const char* title;
            // The size includes the terminator: 5 leaves room for four characters, "Grou" and
            // "TEAM", and 1 for the terminator alone.
            const char* name;
        } cases[] = {{80, "Group Scheduling", "TEAMCAL"}, {5, "Grou", "TEAM"}, {1, "", ""}};
        for (const Case& c : cases) {
            char title[80], name[80];
            // With no zero left in the buffers, the terminator at which the string comparison
            // stops has to come from the call itself.
            std::memset(title, 'x', sizeof title);
            std::memset(name, 'x', sizeof name);
            EXPECT_EQ(host.Info(title, c.size, name, c.size), host.Library());
            EXPECT_STREQ(title, c.title) << c.size;
            EXPECT_STREQ(name, c.name) << c.size;
        }
        char untouched[4] = "abc";
        // One buffer serves as both title and name, so a write through either would show. The size
        // is signed, and -3 must not be taken for a large unsigned length.
        host.Info(untouched, 0, untouched, -3);
        EXPECT_STREQ(untouched, "abc") << "a size of 0 or less writes nothing";
    });
}

TEST_F(HostModule, PromptsAreTheStringsOfTheCommandIds) {
    InChild([&] {
        TestHost host(home_.SettingsFile());
        ASSERT_TRUE(host.Loaded());
        struct Case {
            UINT id;
            const char* prompt;
        } cases[] = {
            {1001, "Show the user's schedule or workgroup's members"},
            {1010, "Reload and display user's schedules."},
            {1021, "Change login password for currently selected workgroup."},
            {40026, "Display details for selected group appointment"},
            {65535, "View workgroup schedules and Create workgroup appointments"},
            {1011, ""},
            {510, ""},
        };
        for (const Case& c : cases) {
            char buffer[128] = "untouched";
            // The answer counts the characters copied, without the terminator, and is 0 for an id
            // that has no prompt.
            const SHORT copied = host.Prompt(c.id, buffer, sizeof buffer);
            EXPECT_EQ(copied, static_cast<SHORT>(std::strlen(c.prompt))) << c.id;
            // After an answer of 0 the buffer is not looked at, so the test leaves open whether it
            // was emptied or still holds its old text.
            EXPECT_STREQ(copied > 0 ? buffer : "", c.prompt) << c.id;
        }
        char small[8];
        // Eight bytes hold seven characters and the terminator, so the prompt is cut after the
        // space in "Create ".
        EXPECT_EQ(host.Prompt(1003, small, sizeof small), 7);
        EXPECT_STREQ(small, "Create ");
        char none[2] = "z";
        // With a size of 0 there is no room even for a terminator, so the buffer has to keep its
        // "z".
        EXPECT_EQ(host.Prompt(1003, none, 0), 0);
        EXPECT_STREQ(none, "z");
        char title[16] = "z";
        EXPECT_EQ(host.MenuTitle(title, sizeof title), 0);
    });
}

TEST_F(HostModule, NotificationCodesAreAnsweredByTheTable) {
    InChild([&] {
        TestHost host(home_.SettingsFile());
        ASSERT_TRUE(host.Loaded());
        struct Case {
            UINT code;
            DWORD answer;
        } cases[] = {{17, 1}, {1030, 0}, {1081, 0}, {1085, 0}, {1086, 0}, {20069, 0}, {4711, 0}, {0, 0}};
        // Of these codes 17 alone is answered with 1; the others, 0 among them, get 0.
        for (const Case& c : cases) EXPECT_EQ(host.Notify(c.code), c.answer) << c.code;
    });
}

TEST_F(HostModule, IconsFollowTheStateAndTheNewRequestsAndAreCopiesForTheHost) {
    InChild([&] {
        TestHost host(home_.SettingsFile());
        ASSERT_TRUE(host.Loaded());
        struct Case {
            UINT state;
            // State 1 has a picture of its own, 141. States 2 and 7 get 140, the same as state 0.
            WORD icon;
        } cases[] = {{0, 140}, {1, 141}, {2, 140}, {7, 140}};
        for (const Case& c : cases) {
            HICON icon = host.Icon(c.state);
            const layer::PictureResource* picture = layer::PictureOfIcon(icon);
            ASSERT_NE(picture, nullptr) << c.state;
            EXPECT_EQ(picture->id, c.icon) << c.state;
            EXPECT_EQ(picture->width, 32);
            // The host destroys the icon that it was given. The next round asks for an icon again,
            // so the module must not have handed out a handle that it still needs.
            EXPECT_TRUE(DestroyIcon(icon));
            EXPECT_EQ(layer::PictureOfIcon(icon), nullptr) << "the host's copy is its own to destroy";
        }
        HICON first = host.Icon(0);
        HICON second = host.Icon(0);
        // Both icons are still alive here. Had the first been destroyed before the second was
        // made, its handle value might have been used again and the comparison would mean nothing.
        EXPECT_NE(first, second) << "a fresh copy on every call";
        // The four pictures differ from one another.
        std::vector<std::string> pixels;
        // Read straight from the library's resources, because the states tried above yield only
        // 140 and 141.
        for (WORD id = 140; id <= 143; ++id) {
            const layer::PictureResource* picture = layer::FindIcon(host.Library(), MAKEINTRESOURCE(id));
            ASSERT_NE(picture, nullptr) << id;
            // Built from pointer and size, since picture data may contain zero bytes that would
            // end a C string early.
            pixels.emplace_back(reinterpret_cast<const char*>(picture->data), picture->size);
        }
        // Starting j after i compares each pair once and no picture with itself: six comparisons
        // for four pictures.
        for (std::size_t i = 0; i < pixels.size(); ++i)
            for (std::size_t j = i + 1; j < pixels.size(); ++j) EXPECT_NE(pixels[i], pixels[j]) << i << " " << j;
    });
}

TEST_F(HostModule, TheMenuBarIsLoadedAfreshWithItsSevenPopups) {
    InChild([&] {
        TestHost host(home_.SettingsFile());
        ASSERT_TRUE(host.Loaded());
        HMENU first = host.Menu();
        HMENU second = host.Menu();
        ASSERT_TRUE(IsMenu(first) && IsMenu(second));
        EXPECT_NE(first, second);
        const char* const titles[] = {"&File", "&Edit", "&View", "&Network", "&Options", "&Window", "&Help"};
        ASSERT_EQ(GetMenuItemCount(first), 7);
        for (int i = 0; i < 7; ++i) {
            char text[32] = {};
            GetMenuString(first, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            EXPECT_STREQ(text, titles[i]);
        }
        char text[64] = {};
        // A search by command also descends into the popups, so an item is found from the menu bar
        // without naming its popup.
        GetMenuString(first, 1021, text, sizeof text, MF_BYCOMMAND);
        EXPECT_STREQ(text, "Change &User  Password...");
        GetMenuString(first, 187, text, sizeof text, MF_BYCOMMAND);
        EXPECT_STREQ(text, "Speed Dia&l...\tF2");
        // Positions count from 0, so 5 is "&Window" in the list of titles, and position 13 below
        // is the last of its 14 items.
        EXPECT_EQ(GetMenuItemCount(GetSubMenu(first, 5)), 14) << "three window commands, a separator, ten views";
        EXPECT_EQ(GetMenuItemID(GetSubMenu(first, 5), 13), 612u);
        DestroyMenu(first);
        EXPECT_TRUE(IsMenu(second)) << "each call's menu is the host's own";
    });
}

TEST_F(HostModule, HelpOpensOnlyWithTheWindowAndAnswersForEveryListedCommand) {
    InChild([&] {
        TestHost host(home_.SettingsFile());
        ASSERT_TRUE(host.Loaded());
        host.Open();
        layer::ClearRecording();
        // The answer says whether the command has help, not whether help was opened: 40026 gives 1
        // here although nothing is recorded.
        EXPECT_EQ(host.Help(40026), 1);
        EXPECT_EQ(host.Help(1006), 0);
        EXPECT_EQ(host.Help(1011), 0);
        EXPECT_TRUE(layer::RecordedOf("help").empty()) << "no help without the module window";

        HWND window = host.MakeWindowWithoutSite();
        ASSERT_TRUE(window);
        // Emptied again after the window was made, so that the recorded help calls line up one to
        // one with the cases.
        layer::ClearRecording();
        struct Case {
            UINT id;
            LONG_PTR context;
        } cases[] = {{1001, 6050}, {1002, 6050}, {1003, 6060}, {1004, 6060}, {1005, 6100}, {1008, 6110},
                     {1009, 6120}, {1010, 6110}, {1012, 6020}, {1014, 6020}, {1015, 6130}, {1016, 6040},
                     {1017, 6110}, {1018, 6140}, {1019, 6040}, {1020, 6180}, {1021, 6160}, {40026, 6140}};
        for (const Case& c : cases) EXPECT_EQ(host.Help(c.id), 1) << c.id;
        // These two are asked before the recording is read, so the count below also proves that
        // they opened no help.
        EXPECT_EQ(host.Help(1007), 0);
        EXPECT_EQ(host.Help(1013), 0);
        const auto help = layer::RecordedOf("help");
        // Has to stop the test on a mismatch, because the loop runs over the recorded calls and
        // uses the same index into cases.
        ASSERT_EQ(help.size(), std::size(cases));
        for (std::size_t i = 0; i < help.size(); ++i) {
            EXPECT_EQ(help[i].caption, "CORVAN50.HLP");
            EXPECT_EQ(help[i].flags, HELP_CONTEXT);
            EXPECT_EQ(help[i].value, cases[i].context) << cases[i].id;
            EXPECT_EQ(help[i].window, window);
        }
    });
}

// A person at the screen sees the help window name the topic's commands and dialogs from the
// module's list, for the help of every menu command.
TEST_F(HostModule, HelpShowsAPersonTheTopicTheModuleListed) {
    InChild([&] {
        TestHost host(home_.SettingsFile());
        ASSERT_TRUE(host.Loaded());
        host.Open();
        ASSERT_TRUE(host.MakeWindowWithoutSite());
        // A live user with nothing to do is enough here, since the test reads the help window
        // itself. The setting is taken back at the end of the test.
        layer::SetLiveUser([] {});
        struct Case {
            UINT id;
            const char* text;
        } cases[] = {
            {1012, "Help file: CORVAN50.HLP\nContext: 6020\nTopic: Login To Workgroups dialog, Connect to an existing "
                   "workgroup, Disconnect from highlighted workgroup"},
            {1003, "Help file: CORVAN50.HLP\nContext: 6060\nTopic: Create Group Appointment dialog, Notes dialog, "
                   "Create a workgroup appointment, Edit an appointment"},
            {1020, "Help file: CORVAN50.HLP\nContext: 6180\nTopic: Group Scheduling Preferences dialog, Edit "
                   "network options"},
            {1005, "Help file: CORVAN50.HLP\nContext: 6100\nTopic: Delete an appointment"},
        };
        for (const Case& c : cases) {
            EXPECT_EQ(host.Help(c.id), 1) << c.id;
            HWND help = layer::help::HelpWindow();
            ASSERT_TRUE(help) << c.id;
            char text[512] = {};
            // Control 1 holds the whole text, with its lines separated by newlines, so file,
            // context and topic are compared in one go.
            GetDlgItemText(help, 1, text, sizeof text);
            EXPECT_STREQ(text, c.text) << c.id;
        }
        // Together with the four cases above these make up the 18 commands that the previous test
        // found to have help. A command added there belongs in one of these two lists as well.
        for (UINT id : {1001u, 1002u, 1004u, 1008u, 1009u, 1010u, 1014u, 1015u, 1016u, 1017u, 1018u, 1019u, 1021u,
                        40026u}) {
            EXPECT_EQ(host.Help(id), 1) << id;
            char text[512] = {};
            GetDlgItemText(layer::help::HelpWindow(), 1, text, sizeof text);
            // For these ids it is enough that the window does not report its topic as "not
            // listed"; the exact wording is left open.
            EXPECT_EQ(std::string(text).find("not listed"), std::string::npos) << id << ": " << text;
        }
        layer::SetLiveUser({});
    });
}

}  // namespace
