// A live user in place of the scripted user: the loops with nothing queued wait for the person,
// and a modal nobody scripted stays up for them to end, without being a failure.
#include <gtest/gtest.h>

#include "script_checks.h"
#include "win/scripted_user.h"
#include "win/windows.h"

namespace {

class LiveUser : public testing::Test {
protected:
    void TearDown() override { layer::SetLiveUser({}); }
};

TEST_F(LiveUser, GetMessageWaitsForThePersonUntilTheyQuit) {
    int waits = 0;
    layer::SetLiveUser([&] {
        if (++waits == 3) PostQuitMessage(5);
    });
    MSG msg;
    EXPECT_FALSE(GetMessage(&msg, NULL, 0, 0));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 5u);
    EXPECT_EQ(waits, 3) << "the loop asked the person each time it had nothing";

    // Without the live user, a loop that can get nothing more ends at once, as before.
    layer::SetLiveUser({});
    EXPECT_FALSE(GetMessage(&msg, NULL, 0, 0));
    EXPECT_EQ(waits, 3);
}

TEST_F(LiveUser, AnUnscriptedBoxStaysUpUntilThePersonAnswersIt) {
    int waits = 0;
    layer::SetLiveUser([&] {
        // The person looks a few times before clicking No.
        if (++waits < 3) return;
        HWND box = GetActiveWindow();
        layer::input::Click(layer::input::CentreOf(GetDlgItem(box, IDNO)));
    });
    EXPECT_EQ(MessageBox(NULL, "Keep the changes?", "Live", MB_YESNO), IDNO);
    EXPECT_GE(waits, 3);
    EXPECT_SCRIPT_DONE();
}

TEST_F(LiveUser, ThePersonCarriesOnWhereTheScriptEnds) {
    bool looked = false;
    layer::script::ExpectBox("Keep the changes?").Inspect("the box is up", [&](HWND) { looked = true; });
    layer::SetLiveUser([&] { layer::input::PressKey(VK_ESCAPE); });
    EXPECT_EQ(MessageBox(NULL, "Keep the changes?", "Live", MB_YESNOCANCEL), IDCANCEL);
    EXPECT_TRUE(looked);
    EXPECT_SCRIPT_DONE();
}

}  // namespace
