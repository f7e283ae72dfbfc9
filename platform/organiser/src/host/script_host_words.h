// The words of the host's own script lines: days and times of day.
#pragma once

#include "script/script_line.h"
#include "win/types.h"

namespace corvan {

// A day as YYYY-MM-DD, as the host's day number.
LONG ReadDay(uiscript::ScriptLine& line, const char* what);
// A time of day as HH:MM on a quarter hour, as the host's slot (quarter hours from midnight).
int ReadSlot(uiscript::ScriptLine& line, const char* what);

}  // namespace corvan
