// The layer's invariant checks (not part of the system API): LAYER_CHECK(cond), on in the sanitizer
// build, and the verdict functions, which answer in every build.
#pragma once

#include <string>

#include "win/invariant_check.h"

namespace layer {

// The first fault in the window table and the window tree, or empty when they are sound: every
// window's handle finds it in the table; a child is on its parent's list once, a top-level window
// on the top-level list once, and on no other list; every listed window names that list's owner
// as its parent; no window is its own ancestor or owner. Walks every window: for tests.
std::string WindowTreeFault();

}  // namespace layer

#define LAYER_CHECK(cond) INVARIANT_CHECK("layer", cond)
