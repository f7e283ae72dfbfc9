// The module's commands as the host sees them: each with its status-bar prompt (string id = the
// command id) and its help topic. One table serves the strings, the prompts, the help and the
// menu states.
#pragma once

#include <span>

#include "groupsched/data/teamcal_ids.h"
#include "win/types.h"

struct ModuleCommand {
    UINT id;
    const char* prompt;     // null: no prompt
    ULONG_PTR helpContext;  // 0: no help topic
};

std::span<const ModuleCommand> ModuleCommands();
// The command's help topic, 0 for an id without one.
ULONG_PTR HelpContextOf(UINT id);
