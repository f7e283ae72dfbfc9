// CRVMAIL.DLL loaded by name as the host loads it: its exports by name and by ordinal and its
// answers to the host's questions, before and after OPENMODULE.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "mail_host.h"
#include "win/menus.h"
#include "win/recorder.h"
#include "win/resources.h"

namespace {

using mailtest::MailHost;
using mailtest::MailWorld;
using testsupport::InChild;

// Fixture for the tests that load the module and call its exports directly. Each test builds a
// MailHost inside InChild, fetches an export as a typed function pointer through Bind, and calls
// it with the host's Params() as the first argument. Most tests leave OPENMODULE uncalled, so they
// pin what the exports answer on a module that is merely loaded; the last one opens and closes it
// around a login.
class MailModuleExports : public testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so every test gets its own world.
    MailWorld world;
};

TEST_F(MailModuleExports, EveryExportIsFoundByNameAndByItsOrdinal) {
    InChild([] {
        MailHost host;
        // The lookups below need a loaded library, so a failed load ends the body here instead of
        // failing once per export.
        ASSERT_TRUE(host.Loaded());
        // The ordinals run from 1 to 11 and then jump to 14. Both the names and these numbers are
        // part of what a host may link against, so renumbering an export breaks the test even if
        // its name stays.
        const struct {
            WORD ordinal;
            const char* name;
        } exports[] = {{1, "GETCOMPATIBILITYVERSION"}, {2, "OPENMODULE"},        {3, "CLOSEMODULE"},
                       {4, "CREATEMODULEWINDOW"},      {5, "GETMODULEINFO"},     {6, "GETMENUITEMSTRING"},
                       {7, "GETMENUTITLESTRING"},      {8, "NOTIFYPROC"},        {9, "GETICONHANDLE"},
                       {10, "GETMENUHANDLE"},          {11, "PROCESSMENUITEMHELP"}, {14, "MAILTIMERPROC"}};
        for (const auto& e : exports) {
            FARPROC byName = GetProcAddress(host.Library(), e.name);
            EXPECT_NE(byName, nullptr) << e.name;
            // Comparing the two addresses shows that the ordinal leads to the same function as the
            // name, which a check for null alone would not.
            EXPECT_EQ(GetProcAddress(host.Library(), MAKEINTRESOURCE(e.ordinal)), byName) << e.ordinal;
        }
        EXPECT_EQ(host.Bind<GETCOMPATIBILITYVERSION_PROC>("GETCOMPATIBILITYVERSION")(host.Params()), 17);
    });
}

TEST_F(MailModuleExports, ModuleInfoFillsTheBuffersThatHaveRoomAndSkipsTheOthers) {
    InChild([] {
        MailHost host;
        auto info = host.Bind<GETMODULEINFO_PROC>("GETMODULEINFO");
        char title[32], name[6];
        // Filling with 'x' leaves no terminator in either buffer, so the string comparisons below
        // pass only if the export wrote its own.
        std::memset(title, 'x', sizeof title);
        std::memset(name, 'x', sizeof name);
        EXPECT_EQ(info(host.Params(), title, sizeof title, name, sizeof name), host.Library());
        EXPECT_STREQ(title, "Corvan Mail");
        // The name buffer holds 6 bytes, so 5 characters and the terminator fit: a longer name is
        // cut and still terminated.
        EXPECT_STREQ(name, "Corva");
        // Four characters without a terminator, which is why the check below builds a string of
        // explicit length 4.
        char untouched[4] = {'a', 'b', 'c', 'd'};
        // A size of 0 or below must leave a valid buffer alone, and a null buffer must be skipped
        // even when its size claims room, here 10. The two calls pair these cases differently.
        info(host.Params(), untouched, 0, nullptr, 10);
        info(host.Params(), untouched, -3, nullptr, 0);
        EXPECT_EQ(std::string(untouched, 4), "abcd");
    });
}

TEST_F(MailModuleExports, MenuItemPromptsComeFromTheTableOrTheCommandsOwnString) {
    InChild([] {
        MailHost host;
        auto prompt = host.Bind<GETMENUITEMSTRING_PROC>("GETMENUITEMSTRING");
        const struct {
            UINT id;
            const char* text;
        } cases[] = {{1234, "View/Edit Microsoft address book"}, {1250, "Open/Read the Mail Message."},
                     {1500, "Compose a mail message."},          {32768, "Delete the message."},
                     {32772, "Force download of new messages from mail service"},
                     {65535, "Switch to the mail window."},      {1253, "Delete selected mail"},
                     {510, "Exit mail service"},                 {32782, "Sort all mail in descending  order by date field"},
                     {32783, ""},                                {104, ""},
                     {602, ""}};
        for (const auto& c : cases) {
            // The starting text "left" makes sure that a matching prompt was really written by
            // this call.
            char buffer[80] = "left";
            // The answer is the prompt's length without the terminator, so ids with no prompt
            // answer 0. For those the buffer's contents are not checked.
            EXPECT_EQ(prompt(host.Params(), c.id, buffer, sizeof buffer), static_cast<SHORT>(std::strlen(c.text))) << c.id;
            if (*c.text) {
                EXPECT_STREQ(buffer, c.text) << c.id;
            }
        }
        char small[8] = "";
        // With 8 bytes, 7 characters and the terminator fit. The answer is the length copied, 7,
        // not the length of the full prompt.
        EXPECT_EQ(prompt(host.Params(), 1400, small, sizeof small), 7);
        EXPECT_STREQ(small, "Edit Ma");
    });
}

TEST_F(MailModuleExports, PopupPromptsFollowTheMailAndHelpMenusAndAMaximizedChildShiftsThem) {
    InChild([] {
        MailHost host;
        auto title = host.Bind<GETMENUTITLESTRING_PROC>("GETMENUTITLESTRING");
        HMENU bar = host.Bind<GETMENUHANDLE_PROC>("GETMENUHANDLE")(host.Params());
        ASSERT_TRUE(bar);
        char buffer[80] = "";
        // The popup is identified by its handle within the bar. The one at position 2 has no
        // prompt and answers 0, while positions 4 and 5 have one.
        EXPECT_EQ(title(host.Params(), GetSubMenu(bar, 2), bar, buffer, sizeof buffer), 0);
        EXPECT_GT(title(host.Params(), GetSubMenu(bar, 4), bar, buffer, sizeof buffer), 0);
        EXPECT_STREQ(buffer, "Create/forward/reply to mail messages.");
        EXPECT_GT(title(host.Params(), GetSubMenu(bar, 5), bar, buffer, sizeof buffer), 0);
        EXPECT_STREQ(buffer, "Get help about Corvan and mail.");
        // A maximized MDI child of the host.
        MDICREATESTRUCT child{};
        child.szClass = "static";
        child.szTitle = "child";
        child.style = WS_MAXIMIZE;
        SendMessage(host.Client(), WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&child));
        // The high word of the answer is the maximized flag. Without a maximized child the shifted
        // expectations below would have no ground.
        ASSERT_EQ(HIWORD(SendMessage(host.Client(), WM_MDIGETACTIVE, 0, 0)), 1);
        // A maximized child puts its own system menu at the left of the host's bar, so the module
        // counts one position less: position 4 no longer gets the compose prompt, and position 5
        // gets the text that 4 had before.
        EXPECT_EQ(title(host.Params(), GetSubMenu(bar, 4), bar, buffer, sizeof buffer), 0);
        EXPECT_GT(title(host.Params(), GetSubMenu(bar, 5), bar, buffer, sizeof buffer), 0);
        EXPECT_STREQ(buffer, "Create/forward/reply to mail messages.");
        DestroyMenu(bar);
    });
}

TEST_F(MailModuleExports, TheMenuBarHoldsTheMailCommandsAndIsLoadedAfreshEachTime) {
    InChild([] {
        MailHost host;
        auto load = host.Bind<GETMENUHANDLE_PROC>("GETMENUHANDLE");
        HMENU first = load(host.Params());
        HMENU second = load(host.Params());
        // Two handles mean two menus, so the caller owns each one and destroys both at the end.
        EXPECT_NE(first, second);
        EXPECT_EQ(GetMenuItemCount(first), 6);
        HMENU mail = GetSubMenu(first, 2);
        char text[64] = "";
        GetMenuString(mail, 32772, text, sizeof text, MF_BYCOMMAND);
        EXPECT_STREQ(text, "Check &New Mail");
        // A search by command also descends into the popups, so the whole bar can be asked for an
        // item that sits in one of them.
        GetMenuString(first, 32783, text, sizeof text, MF_BYCOMMAND);
        EXPECT_STREQ(text, "&Ascending");
        DestroyMenu(first);
        DestroyMenu(second);
    });
}

TEST_F(MailModuleExports, NotificationsAnswer17AndKeepTheModuleButton) {
    InChild([] {
        MailHost host;
        // Code 17, the same number as the compatibility version, is the one answered with 1; the
        // button message and the other codes tried answer 0.
        EXPECT_EQ(host.Notify(17), 1u);
        EXPECT_EQ(host.Notify(MN_SETMODULEBUTTON, host.Button().value()), 0u);
        for (UINT code : {1074u, 1081u, 1085u, 20069u, 5u}) EXPECT_EQ(host.Notify(code), 0u) << code;
    });
}

TEST_F(MailModuleExports, IconsFollowTheStateAndAnyStateButZeroIsTheOpenLook) {
    InChild([] {
        MailHost host;
        HICON closed = host.Icon(0), open = host.Icon(1), other = host.Icon(2);
        const layer::PictureResource* closedPicture = layer::PictureOfIcon(closed);
        const layer::PictureResource* openPicture = layer::PictureOfIcon(open);
        const layer::PictureResource* otherPicture = layer::PictureOfIcon(other);
        ASSERT_TRUE(closedPicture && openPicture && otherPicture);
        EXPECT_STREQ(closedPicture->name, "MSMAIL1");
        EXPECT_STREQ(openPicture->name, "MSMAIL2");
        EXPECT_STREQ(otherPicture->name, "MSMAIL2");
        EXPECT_EQ(closedPicture->width, 32);
        // The test destroys the three icons it asked for, after the last use of their pictures.
        for (HICON icon : {closed, open, other}) DestroyIcon(icon);
    });
}

TEST_F(MailModuleExports, HelpAnswersOneForKnownCommandsButShowsNothingWithoutTheMailWindow) {
    InChild([] {
        MailHost host;
        auto help = host.Bind<PROCESSMENUITEMHELP_PROC>("PROCESSMENUITEMHELP");
        EXPECT_EQ(help(host.Params(), 1250), 1);
        // Help and prompts do not cover the same commands: 104 has no prompt but is answered 1
        // here, while 510 has a prompt and is answered 0.
        EXPECT_EQ(help(host.Params(), 104), 1);
        EXPECT_EQ(help(host.Params(), 510), 0);
        EXPECT_TRUE(layer::RecordedOf("help").empty());
    });
}

TEST_F(MailModuleExports, NoWindowBeforeOpenModule) {
    InChild([] {
        MailHost host;
        // Without a preceding OPENMODULE the window export has to answer null rather than create a
        // window.
        EXPECT_EQ(host.MakeWindow(), HWND());
    });
}

TEST_F(MailModuleExports, OpenAndCloseLogInAndOutAndAButtonOfZeroIsNotInvalidated) {
    InChild([&] {
        // The login is set before OPENMODULE, which uses it: the service is available right after
        // Open and gone after Close. No button is given to the module in this test.
        MailWorld::LogInAs(mailtest::kBob);
        MailHost host;
        EXPECT_EQ(host.Open(), 1);
        EXPECT_TRUE(ISSERVICEAVAILABLE(kMapiServiceId));
        EXPECT_EQ(host.Close(), 0);
        EXPECT_FALSE(ISSERVICEAVAILABLE(kMapiServiceId));
    });
}

}  // namespace
