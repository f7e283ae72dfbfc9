// Checks of the window tree near one window, cheap enough to run after every link change.
#pragma once

#include "win/window.h"

namespace layer::wm {

// True when the window is in the table under its handle and its links hold: on its parent's list
// (or the top-level list) exactly once, its children naming it as their parent, not its own
// ancestor or owner.
bool WindowLinksAreSound(HWND hwnd);
// True when the window is on the list of formerParent (the top-level list for NULL) no more,
// unless formerParent is still its parent.
bool LeftFormerParent(HWND hwnd, HWND formerParent);

}  // namespace layer::wm
