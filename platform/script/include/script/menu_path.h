// Finding menu commands by the texts a person reads on the menu bar.
#pragma once

#include <string>

#include "win/windows.h"

namespace uiscript {

// The command whose item texts, pop-up by pop-up, are the parts of the path separated by "/"
// ("File/Exit" or "&File/E&xit"): compared without the "&" marks, the "\t" key part and case.
// 0 when there is none.
UINT FindMenuCommand(HMENU bar, const std::string& path);

// The item's text as a person reads it: without "&" and the "\t" key part; empty when none.
std::string PlainMenuText(HMENU bar, UINT id);

}  // namespace uiscript
