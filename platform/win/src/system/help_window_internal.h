// The help window's side of WinHelp (internal).
#pragma once

#include "win/types.h"

namespace layer::help {
// Opens the help window for a help call while a live user is at the screen, or closes it for
// HELP_QUIT of its file.
void Answer(HWND window, const char* helpFile, UINT command, ULONG_PTR data);
}  // namespace layer::help
