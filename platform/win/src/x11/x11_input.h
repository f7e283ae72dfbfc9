// X input events as the layer's input (internal).
#pragma once

#include <X11/Xlib.h>

namespace layer::x11 {

// Queues the layer input that an X button, motion or key event makes; other events are ignored.
// The window shows the screen at its origin, so window pixels are screen pixels.
void FeedInput(XEvent& event);

}  // namespace layer::x11
