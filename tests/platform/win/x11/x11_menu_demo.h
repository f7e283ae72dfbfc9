// The menu demonstration: a framed window with a menu bar. File has Open, a checked Autosave with
// its accelerator text, a separator and a greyed Purge; Edit has Copy and Paste. Each command
// chosen is written to stdout ("command 201"); closing the window ends the program with 0. Built
// into the program the menu display test runs and into the test, which makes the same window in
// its own layer to know what the screen must show.
#pragma once

#include "win/types.h"

namespace x11menudemo {

constexpr const char* kTitle = "Menus on X";
constexpr RECT kWindow{60, 40, 460, 300};
enum Command : UINT { kOpen = 201, kAutosave = 202, kPurge = 203, kCopy = 204, kPaste = 205 };

HWND CreateMenuDemoWindow();

// A screen point on the window's menu bar, `x` pixels from its left end ("&File" is at 10).
POINT OnMenuBar(HWND window, int x);

}  // namespace x11menudemo
