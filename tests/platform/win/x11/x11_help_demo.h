// The help demonstration: a window that puts up a dialog in which F1 asks for help (a
// message-filter hook, as the programs do), with the help file's topic listed for the layer's help
// window. The dialog's OK ends the program with kHelpDemoExitCode. Built into its own program and
// into the test, which makes the same window in its own layer to know what the screen must show.
#pragma once

#include "win/types.h"

namespace x11help {

inline constexpr char kTitle[] = "Help demonstration";
inline constexpr char kHelpFile[] = "DEMO.HLP";
inline constexpr ULONG_PTR kDialogContext = 4210;
inline constexpr char kDialogTopic[] = "Demonstration dialog";
inline constexpr char kDialogCaption[] = "Demonstration";
constexpr int kHelpDemoExitCode = 7;

// Makes the window; posting it kOpenDialog puts up the dialog.
HWND CreateHelpDemoWindow();
constexpr UINT kOpenDialog = 0x8001;  // WM_APP + 1

}  // namespace x11help
