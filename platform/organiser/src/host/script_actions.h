// The actions of host script lines, one builder per kind of line (internal to the parser).
#pragma once

#include <memory>
#include <string>

#include "host_script.h"
#include "script_line.h"

namespace corvan {

using ContextPtr = std::shared_ptr<ScriptContext>;

// Where a line stands: at top level, or inside a dialog block (whose window is the modal's).
enum class LinePlace { TopLevel, InDialog };

// "check ...": the line after the word "check".
layer::script::Action ParseCheck(ScriptLine& line, LinePlace place, const ContextPtr& context, const std::string& label);
// "picture TARGET PATH".
layer::script::Action ParsePicture(ScriptLine& line, LinePlace place, const ContextPtr& context, const std::string& label);
// Top-level lines that act on the host: open, close, menu, date, appointment, advance.
// Null perform when the action word is not one of them.
layer::script::Action ParseHostStep(const std::string& action, ScriptLine& line, const ContextPtr& context,
                                    const std::string& label, std::map<std::string, bool>& labels);
// Lines inside a dialog block: click, doubleclick, type, keys, key, select, pick, wait.
// Null perform when the action word is not one of them.
layer::script::Action ParseDialogAction(const std::string& action, ScriptLine& line);
// "OK", "Cancel", "Yes", ...: the button id.
int ParseAnswer(ScriptLine& line);

}  // namespace corvan
