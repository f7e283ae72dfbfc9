// The demonstration window: a button, an edit with the focus, a text that a timer changes and a
// button that puts up a message box. The first click on the first button renames it, the second
// ends the program with kSecondClickExitCode; closing the window ends it with 0. The edit's text is written to stdout as the program ends ("typed: "
// and the text), so that a test can check what the keyboard made. Built into the demonstration
// program and into the test, which makes the same window in its own layer to know what the screen
// must show.
#pragma once

#include "win/types.h"

namespace x11demo {

HWND CreateDemoWindow();

}  // namespace x11demo
