// Registration of the layer's own window classes (controls, dialogs, MDI client).
#pragma once

#include "win/window.h"

namespace layer::wm {
// Registers a class for the whole process; it survives layer resets and is found after every
// program or module class of the same name.
void RegisterLayerClass(const WNDCLASS& wc);
}  // namespace layer::wm
