// Test helpers for the class library: a message loop that gives the application's
// PreTranslateMessage its turn, as CWinApp::Run does.
#pragma once

#include "afx/afxwin.h"
#include "win/input.h"
#include "win/scripted_user.h"

namespace afxtest {

// Retrieves and handles every message waiting (posted, input, paints, due timers). A WM_QUIT
// stays queued.
inline void Pump() {
    MSG msg;
    for (int n = 0; n < 100000 && ::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE); ++n) {
        if (msg.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        CWinApp* app = AfxGetApp();
        if (app != nullptr && app->PreTranslateMessage(&msg)) continue;
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
}

// Takes a WM_QUIT off the queue; true when there was one.
inline bool TakeQuit() {
    MSG msg;
    return ::PeekMessage(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
}

}  // namespace afxtest
