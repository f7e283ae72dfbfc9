// The program's calls into the 3-D controls library CTL3DV2, loaded by name from the library
// directory when the program registers and bound by ordinal. Without the library every call does
// nothing and the dialogs keep the plain look.
#pragma once

#include "win/windows.h"

#pragma GCC visibility push(hidden)

// Registers the instance and has its dialogs subclassed as they are made.
void RegisterThreeDControls(HINSTANCE instance);
// Unregisters it and lets the library go.
void UnregisterThreeDControls(HINSTANCE instance);
// Gives every control of the window the look.
void SubclassThreeDControls(HWND window);

#pragma GCC visibility pop
