#include "pump.h"

#include <gtest/gtest.h>

#include "win/message_queue.h"

namespace testsupport {

void PumpMessages() {
    // A window that never validates its paint would keep this loop busy for ever: give up loudly.
    constexpr int kMostMessages = 100000;
    MSG msg;
    for (int n = 0; n < kMostMessages; ++n) {
        if (!PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) return;
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    ADD_FAILURE() << "messages kept coming after " << kMostMessages << " were dispatched";
}

}  // namespace testsupport
