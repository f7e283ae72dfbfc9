// Finding menu commands by the texts a person reads on the menu bar.
#pragma once

#include <string>

#include "script/script_line.h"
#include "win/windows.h"

namespace uiscript {

// The command whose item texts, pop-up by pop-up, are the parts of the path separated by "/"
// ("File/Exit" or "&File/E&xit"): compared without the "&" marks, the "\t" key part and case.
// 0 when there is none.
UINT FindMenuCommand(HMENU bar, const std::string& path);

// The item's text as a person reads it: without "&" and the "\t" key part; empty when none.
std::string PlainMenuText(HMENU bar, UINT id);

// A menu command as a script line names it: `ID` or `"PATH"`.
struct MenuCommandName {
    std::string path;  // empty when named by id
    UINT id = 0;

    // Reads the name from the line.
    static MenuCommandName Read(ScriptLine& line);
    // The command on the bar; 0 when it has none.
    UINT On(HMENU bar) const { return path.empty() ? id : FindMenuCommand(bar, path); }
    // "the menu bar has no command ..." for a name the bar lacks.
    std::string Missing() const;
};

}  // namespace uiscript
