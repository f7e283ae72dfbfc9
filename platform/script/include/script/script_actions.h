// The actions of script lines, one builder per kind of line: the parser's, and the ones a
// program's own lines reuse.
#pragma once

#include <string>

#include "script/script.h"

namespace uiscript {

// Where a line stands: at top level, or inside a dialog block (whose window is the modal's).
enum class LinePlace { TopLevel, InDialog };

// "check ...": the line after the word "check".
layer::script::Action ParseCheck(ScriptLine& line, LinePlace place, const ScriptDialect& dialect,
                                 const ContextPtr& context, const std::string& label);
// "picture TARGET PATH".
layer::script::Action ParsePicture(ScriptLine& line, LinePlace place, const ScriptDialect& dialect,
                                   const ContextPtr& context, const std::string& label);
// What a person does with a menu command of the main window's bar.
enum class MenuUse { Choose, Help };
// "menu ID|"PATH"" (Choose), or pressing F1 over the command (Help).
layer::script::Action ParseMenuStep(ScriptLine& line, MenuUse use, const ContextPtr& context, const std::string& label);
// "advance MS": the virtual clock.
layer::script::Action ParseAdvanceStep(ScriptLine& line, const std::string& label);
// A dialog block's action at top level, on the controls of the program's active window: the
// main window's form, or the active module window.
layer::script::Action OnActiveWindowStep(layer::script::Action action, const ContextPtr& context,
                                         const std::string& label);
// Lines inside a dialog block: click, doubleclick, press, move, release, type, keys, key, select,
// pick, wait. Null perform when the action word is not one of them.
layer::script::Action ParseDialogAction(const std::string& action, ScriptLine& line);
// "OK", "Cancel", "Yes", ...: the button id.
int ParseAnswer(ScriptLine& line);

}  // namespace uiscript
