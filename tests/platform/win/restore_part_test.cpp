// Restore parts: what a library sets up again after a reset runs once every reset part has run
// (so a window class registered then is still there afterwards), in the order the parts were
// made, and no more once its object is gone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "win/layer.h"
#include "win/windows.h"

namespace {

LRESULT CALLBACK RestoredProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST(RestorePart, RunsAfterTheResetInOrderWhileItsObjectLives) {
    std::vector<std::string> runs;
    auto first = std::make_unique<layer::RestorePart>([&] {
        WNDCLASS wc;
        wc.style = CS_GLOBALCLASS;
        wc.lpfnWndProc = RestoredProc;
        wc.lpszClassName = "RestoredClass";
        runs.push_back(RegisterClass(&wc) != 0 ? "registered" : "refused");
    });
    layer::RestorePart second{[&] { runs.push_back("second"); }};
    EXPECT_TRUE(runs.empty()) << "making a part runs nothing";

    layer::Reset();
    EXPECT_EQ(runs, (std::vector<std::string>{"registered", "second"}));
    WNDCLASS found;
    EXPECT_TRUE(GetClassInfo(HINSTANCE(), "RestoredClass", &found)) << "the reset of the classes came before";

    first.reset();
    runs.clear();
    layer::Reset();
    EXPECT_EQ(runs, (std::vector<std::string>{"second"}));
    EXPECT_FALSE(GetClassInfo(HINSTANCE(), "RestoredClass", &found));
}

}  // namespace
