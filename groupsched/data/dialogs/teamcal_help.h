// TEAMCAL's help: the one help file of the module's windows and dialogs, a topic of it shown,
// and the help closed when the window that opened it goes.
#pragma once

#include "win/types.h"

namespace teamcal {

inline constexpr char kHelpFileName[] = "CORVAN50.HLP";

// Shows the topic of the help file for the window.
void ShowHelpTopic(HWND window, ULONG_PTR context);
// Closes the help the window opened.
void QuitHelp(HWND window);

}  // namespace teamcal
