// The host's menu bar and its own commands.
#pragma once

#include <string>
#include <vector>

#include "host_module.h"
#include "script/menu_path.h"

namespace corvan {

// Host command ids that also stand in the modules' menu bars; the host handles them itself.
constexpr UINT kHostExitCommand = 510;
constexpr UINT kHostColoursCommand = 112;  // "&Window Color..."
constexpr UINT kHostAboutCommand = 520;
// The host's day commands, in its own bar and added to each module's bar.
constexpr UINT kHostGoToDateCommand = 530;
constexpr UINT kHostPreviousDayCommand = 531;
constexpr UINT kHostNextDayCommand = 532;
constexpr UINT kHostDayRecordsCommand = 533;  // shows the window of the day's records

// True for a command the host handles itself (never sent to a module window).
bool IsHostCommand(UINT id);

// The host's own bar: "&File" with "E&xit", "&Modules" with each module's title (613 + k),
// "&Date" with the day commands and the day's records, "&Window" with "&Window Color..." and "Arrange &Icons",
// "&Help" with "&About...".
HMENU BuildHostMenu(const std::vector<HostModule>& modules);
// Puts a "&Date" pop-up with the day commands into a module's bar, before its "&Window" pop-up
// (at the end when it has none), so the day can be changed while the module's bar is shown.
void AddDayMenu(HMENU bar);

// Finding commands by their text, as the script lines do.
using uiscript::FindMenuCommand;
using uiscript::PlainMenuText;

}  // namespace corvan
