// The host organiser and a module: the calling order, the record's fields, the messages both ways,
// menu merging and the notifications, with the test module loaded by name.
#include <cstring>

#include "host/kvapi.h"
#include "host/kvhost.h"
#include "host_menus.h"
#include "host_module_fixture.h"
#include "pump.h"
#include "win/scripted_user.h"
#include "win/windows.h"

namespace host_test {
namespace {

std::string Text(int value) { return std::to_string(value); }

TEST_F(HostModuleTest, StartCallsTheModuleInTheContractOrderAndShutdownClosesAndUnloads) {
    kvhost_set_today(739690);
    StartHost();
    const corvan::HostModule& m = TestModule();
    EXPECT_EQ(m.title, "Test Module");
    EXPECT_EQ(m.name, "TESTMOD");
    EXPECT_TRUE(m.menu);
    EXPECT_TRUE(m.icon);
    const std::vector<std::string> expected = {
        "GETCOMPATIBILITYVERSION", "GETMODULEINFO", "GETMENUHANDLE", "GETICONHANDLE state=0",
        "NOTIFY 1030 wParam=" + Text(m.button.value()),
        "OPENMODULE frame=" + Text(host->frame().value()) + " client=" + Text(host->mdiClient().value()) +
            " database=" + Text(host->database()) + " directory=" + home.moduleDir + " ini=" + home.settingsPath +
            " today=739690"};
    EXPECT_EQ(Calls(), expected);

    const HINSTANCE library = m.instance;
    ASSERT_TRUE(host->OpenModuleWindow(1));
    host->Shutdown();
    std::vector<std::string> calls = Calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[calls.size() - 3], "window destroyed");
    EXPECT_EQ(calls.back(), "CLOSEMODULE");
    EXPECT_EQ(layer::LoadCount(library), 0u);
}

TEST_F(HostModuleTest, ModuleWindowGetsTheHostsNumberAndTheMdiClientsArea) {
    StartHost();
    ASSERT_TRUE(host->OpenModuleWindow(1));
    RECT area{};
    GetClientRect(host->mdiClient(), &area);
    EXPECT_EQ(CountOf("CREATEMODULEWINDOW number=1 style=00000000 rect=0,0," + Text(area.right) + "," + Text(area.bottom)), 1);
    HWND window = TestModule().window;
    EXPECT_EQ(GetParent(window), host->mdiClient());
    EXPECT_EQ(host->ActiveModuleWindow(), window);
    EXPECT_EQ(Calls().back(), "GETICONHANDLE state=1");
}

TEST_F(HostModuleTest, SettingsPathIsCutToTheBufferAndAlwaysEndsInNul) {
    StartHost();
    const std::string& path = home.settingsPath;
    struct Case {
        int size;
        std::string expected;  // what the buffer holds up to its NUL; "untouched" for no write
    } const cases[] = {{80, path}, {10, path.substr(0, 9)}, {1, ""}, {0, "untouched"}, {-1, "untouched"}};
    for (const Case& c : cases) {
        char buffer[100];
        std::memset(buffer, '#', sizeof buffer);
        SendMessage(host->frame(), HM_GETINIFILE, static_cast<WPARAM>(static_cast<WORD>(c.size)),
                    reinterpret_cast<LPARAM>(buffer));
        if (c.expected == "untouched") {
            EXPECT_EQ(buffer[0], '#') << "size " << c.size;
            continue;
        }
        EXPECT_EQ(std::string(buffer), c.expected) << "size " << c.size;
        EXPECT_EQ(buffer[c.size], '#') << "size " << c.size << ": wrote past the buffer";
    }
}

TEST_F(HostModuleTest, CurrentDateIsTheHostsAndAChangeReachesTheOpenWindow) {
    StartHost();
    host->SetCurrentDate(739700);
    EXPECT_EQ(SendMessage(host->frame(), HM_GETCURRENTDATE, 0, 0), 739700);
    EXPECT_EQ(CountOf("MM_DATECHANGED"), 0) << "no window was open";
    ASSERT_TRUE(host->OpenModuleWindow(1));
    host->SetCurrentDate(739701);
    EXPECT_EQ(Calls().back(), "MM_DATECHANGED 739701");
    EXPECT_EQ(kvhost_today(), 739701);
}

TEST_F(HostModuleTest, StatusTextIsShownRecordedAndClearedByBlankOrNull) {
    StartHost();
    const char* const texts[] = {"Reading the schedules", " ", "Again", nullptr};
    const char* const shown[] = {"Reading the schedules", "", "Again", ""};
    for (int i = 0; i < 4; ++i) {
        layer::ClearRecording();
        SendMessage(host->frame(), HM_SETSTATUSTEXT, 0, reinterpret_cast<LPARAM>(texts[i]));
        EXPECT_EQ(host->StatusText(), shown[i]);
        std::vector<layer::RecordedEvent> recorded = layer::RecordedOf("status");
        ASSERT_EQ(recorded.size(), 1u);
        EXPECT_EQ(recorded[0].text, shown[i]);
    }
}

TEST_F(HostModuleTest, OneWindowAtATimeAndANewOneOnlyAfterTheClosedMessage) {
    StartHost();
    ASSERT_TRUE(host->OpenModuleWindow(1));
    HWND first = TestModule().window;
    SendMessage(host->frame(), WM_COMMAND, 614, 0);
    EXPECT_EQ(CountOf("CREATEMODULEWINDOW"), 1) << "an open window is activated, not made again";
    EXPECT_EQ(TestModule().window, first);

    SendMessage(first, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_FALSE(TestModule().window);
    EXPECT_EQ(Calls().back(), "GETICONHANDLE state=0");
    EXPECT_NE(GetMenu(host->frame()), TestModule().menu) << "the host's own menu is back";

    SendMessage(host->frame(), WM_COMMAND, 614, 0);
    EXPECT_EQ(CountOf("CREATEMODULEWINDOW"), 2);
    EXPECT_TRUE(IsWindow(TestModule().window));
}

TEST_F(HostModuleTest, ModuleMenuIsShownWhileItsWindowIsActiveAndItsCommandsGoToTheWindow) {
    StartHost();
    const HMENU hostMenu = GetMenu(host->frame());
    EXPECT_EQ(corvan::PlainMenuText(hostMenu, 614), "Test Module");
    ASSERT_TRUE(host->OpenModuleWindow(1));
    EXPECT_EQ(GetMenu(host->frame()), TestModule().menu);

    layer::script::ModalInfo onFrame;
    onFrame.window = host->frame();
    EXPECT_EQ(layer::script::PickMenuItem(2001).perform(onFrame), "");
    testsupport::PumpMessages();
    std::vector<std::string> calls = Calls();
    EXPECT_EQ(CountOf("MM_UPDATEMENUSTATE"), 1) << "sent when the menu opened";
    EXPECT_EQ(calls.back(), "MM_MENUCOMMAND 2001");
    EXPECT_EQ(host->StatusText(), "Hello from the test module");
    EXPECT_EQ(GetMenuState(TestModule().menu, 2004, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
}

TEST_F(HostModuleTest, HostCommandsInTheModuleMenuAreTheHostsOwn) {
    StartHost();
    ASSERT_TRUE(host->OpenModuleWindow(1));
    SendMessage(host->frame(), WM_COMMAND, 124, 0);
    EXPECT_EQ(CountOf("MM_MENUCOMMAND"), 0);
    EXPECT_EQ(host->StatusText(), "Global Search...: not available in this organiser");
    SendMessage(host->frame(), WM_COMMAND, 2005, 0);
    EXPECT_EQ(Calls().back(), "GETICONHANDLE state=1") << "2005 reached the module, which asked the host to refresh";
    SendMessage(host->frame(), WM_COMMAND, 510, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) << "Exit ends the session";
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
}

TEST_F(HostModuleTest, MenuSelectShowsTheModulesPrompts) {
    StartHost();
    ASSERT_TRUE(host->OpenModuleWindow(1));
    const HMENU bar = TestModule().menu;
    SendMessage(host->frame(), WM_MENUSELECT, 2001, MAKELPARAM(MF_HILITE, bar.value()));
    EXPECT_EQ(host->StatusText(), "Say hello in the status bar");
    SendMessage(host->frame(), WM_MENUSELECT, GetSubMenu(bar, 1).value(), MAKELPARAM(MF_POPUP | MF_HILITE, bar.value()));
    EXPECT_EQ(host->StatusText(), "Commands of the test module");
    SendMessage(host->frame(), WM_MENUSELECT, 2002, MAKELPARAM(MF_HILITE, bar.value()));
    EXPECT_EQ(host->StatusText(), "") << "a command without a prompt";
}

TEST_F(HostModuleTest, AppointmentChangesAreNotifiedAndSentToTheOpenWindow) {
    StartHost();
    TAGAPPOINTSTRUCT record;
    kvapi_new_appointment(host->database(), 739690, 40, &record);
    std::strcpy(record.description, "Dentist");
    APPTCHANGENOTIFY told{};
    ASSERT_TRUE(kvhost_user_add_appointment(host->database(), &record, &told));
    host->TellAppointmentChanged(told);
    EXPECT_EQ(Calls().back(), "NOTIFY 1074 kind=1 current=\"Dentist\" previous=\"\"");

    ASSERT_TRUE(host->OpenModuleWindow(1));
    ASSERT_TRUE(kvhost_user_delete_appointment(host->database(), record.id, &told));
    host->TellAppointmentChanged(told);
    std::vector<std::string> calls = Calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], "NOTIFY 1074 kind=3 current=\"\" previous=\"Dentist\"");
    EXPECT_EQ(calls.back(), "window 0x432 kind=3");
}

TEST_F(HostModuleTest, ColoursGoToTheOpenWindowWithTheTable24BytesIn) {
    StartHost();
    ASSERT_TRUE(host->OpenModuleWindow(1));
    COLORREF colours[KVAPI_COLOUR_COUNT] = {};
    kvapi_colour_table(host->database(), colours, 0, 0);
    char expected[64];
    std::snprintf(expected, sizeof expected, "MM_COLORSCHANGED first=%06X", static_cast<unsigned>(colours[0]));
    host->SendColours();
    EXPECT_EQ(Calls().back(), expected);
}

TEST_F(HostModuleTest, ModulesThatCannotBeUsedAreReportedAndLeftOut) {
    StartHost({"TESTMODOLD.DLL", "NOSUCHMODULE.DLL", "TESTMOD.DLL"});
    ASSERT_EQ(host->modules().size(), 1u);
    EXPECT_EQ(host->modules()[0].number, 3);
    std::vector<layer::RecordedEvent> reports = layer::RecordedOf("host");
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].text, "Module#1 TESTMODOLD.DLL not loaded: its interface version is 16, this organiser needs 17");
    EXPECT_NE(reports[1].text.find("Module#2 NOSUCHMODULE.DLL not loaded: no library file"), std::string::npos);
    EXPECT_EQ(reports[2].text, "Module#3 TESTMOD.DLL loaded: \"Test Module\"");
    EXPECT_FALSE(GetModuleHandle("TESTMODOLD")) << "the refused library is unloaded";
    EXPECT_TRUE(host->OpenModuleWindow(3));
    EXPECT_EQ(CountOf("CREATEMODULEWINDOW number=3"), 1);
}

}  // namespace
}  // namespace host_test
