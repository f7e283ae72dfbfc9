// The host's menu bar and its own commands, and finding menu commands by their text.
#pragma once

#include <string>
#include <vector>

#include "host_module.h"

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

// The command whose item texts, pop-up by pop-up, are the parts of the path separated by "/"
// ("File/Exit" or "&File/E&xit"): compared without the "&" marks, the "\t" key part and case.
// 0 when there is none.
UINT FindMenuCommand(HMENU bar, const std::string& path);

// The item's text as a person reads it: without "&" and the "\t" key part; empty when none.
std::string PlainMenuText(HMENU bar, UINT id);

}  // namespace corvan
