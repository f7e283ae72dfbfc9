// The mail window's headers and menus: a press on a header arrow and its release sort the list,
// and the Mail menu greys the commands on the selection without one and those of a service that
// is not logged in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mail_window_fixture.h"
#include "mail_window_probe.h"
#include "pump.h"
#include "win/layer.h"
#include "win/menus.h"

namespace {

using mailtest::kAnn;
using mailtest::kBob;
using mailtest::MailHost;
using mailtest::MailWorld;
using testsupport::InChild;

class MailWindowControls : public mailtest::MailWindowTest {
protected:
    // The top of the header row: the bottom of the tool bar, in the window's client.
    static int HeaderTop(HWND window) {
        HWND bar = GetDlgItem(window, 0xE800);
        RECT r;
        GetWindowRect(bar, &r);
        POINT bottom{0, r.bottom};
        ScreenToClient(window, &bottom);
        return bottom.y;
    }
    static void Press(HWND window, UINT message, int x, int y) { SendMessage(window, message, 0, MAKELPARAM(x, y)); }
};

TEST_F(MailWindowControls, TheSubjectHeaderSortsAscendingFromItsCaptionAndDescendingFromItsRightArrow) {
    InChild([&] {
        MailHost host;
        HWND window = mailtest::OpenBobsWindow(host);
        RECT client;
        GetClientRect(window, &client);
        const int third = client.right / 3;
        const int y = HeaderTop(window) + 3;
        // The Subject cell: the caption in its middle third, the descending arrow at its right.
        Press(window, WM_LBUTTONDOWN, third + third / 2, y);
        Press(window, WM_LBUTTONUP, third + third / 2, y);
        EXPECT_EQ(mailtest::SubjectsShown(window), (std::vector<std::string>{"Agenda", "Budget", "lunch"}));
        Press(window, WM_LBUTTONDOWN, 2 * third - 4, y);
        Press(window, WM_LBUTTONUP, 2 * third - 4, y);
        EXPECT_EQ(mailtest::SubjectsShown(window), (std::vector<std::string>{"lunch", "Budget", "Agenda"}));
        // The Received cell's left arrow: ascending by date.
        Press(window, WM_LBUTTONUP, 2 * third + 4, y);
        EXPECT_EQ(mailtest::SubjectsShown(window), (std::vector<std::string>{"Budget", "lunch", "Agenda"}));
        host.Close();
    });
}

TEST_F(MailWindowControls, TheMailMenuFollowsTheSelectionAndTheServices) {
    InChild([&] {
        MailHost host;
        HWND window = mailtest::OpenBobsWindow(host);
        HMENU bar = host.Bind<GETMENUHANDLE_PROC>("GETMENUHANDLE")(host.Params());
        HMENU mail = GetSubMenu(bar, 2);
        auto grayed = [&](UINT id) { return (GetMenuState(bar, id, MF_BYCOMMAND) & MF_GRAYED) != 0; };
        SendMessage(window, WM_INITMENUPOPUP, mail.value(), MAKELPARAM(2, 0));
        for (UINT id : {1501u, 1502u, 32771u, 32768u, 32770u, 1235u}) EXPECT_TRUE(grayed(id)) << id;
        for (UINT id : {1500u, 32772u, 32769u, 1234u}) EXPECT_FALSE(grayed(id)) << id;
        mailtest::Select(window, 0);
        SendMessage(window, WM_INITMENUPOPUP, mail.value(), MAKELPARAM(2, 0));
        for (UINT id : {1501u, 1502u, 32771u, 32768u}) EXPECT_FALSE(grayed(id)) << id;
        HMENU file = GetSubMenu(bar, 0);
        SendMessage(window, WM_INITMENUPOPUP, file.value(), MAKELPARAM(0, 0));
        for (UINT id : {104u, 1250u, 1253u}) EXPECT_FALSE(grayed(id)) << id;
        DestroyMenu(bar);
        host.Close();
    });
}

}  // namespace
