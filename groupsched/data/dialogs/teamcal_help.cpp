/*
 * Passes both requests to WinHelp with the same help file name and the caller's window.
 */
#include "groupsched/data/dialogs/teamcal_help.h"

#include "win/dialogs.h"

namespace teamcal {

void ShowHelpTopic(HWND window, ULONG_PTR context) { ::WinHelp(window, kHelpFileName, HELP_CONTEXT, context); }

void QuitHelp(HWND window) { ::WinHelp(window, kHelpFileName, HELP_QUIT, 0); }

}  // namespace teamcal
