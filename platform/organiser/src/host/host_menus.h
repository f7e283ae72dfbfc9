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

// True for a command the host handles itself (never sent to a module window).
bool IsHostCommand(UINT id);

// The host's own bar: "&File" with "E&xit", "&Modules" with each module's title (613 + k),
// "&Window" with "&Window Color..." and "Arrange &Icons", "&Help" with "&About...".
HMENU BuildHostMenu(const std::vector<HostModule>& modules);

// Finding commands by their text, as the script lines do.
using uiscript::FindMenuCommand;
using uiscript::PlainMenuText;

}  // namespace corvan
