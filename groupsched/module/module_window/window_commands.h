// The module window's commands: where each sits on the button bar, the operation it names to the
// site lock, and whether the window can run it yet. A command the window cannot run yet is
// greyed in the host's menu, its button is disabled, and it does nothing.
// The menu states of the schedule view's commands also follow its selection.
#pragma once

#include <span>

#include "win/types.h"

struct WindowCommand {
    UINT id;
    int button;                  // index on the button bar, -1 for none
    const char* lockOperation;   // named to BEGINSITELOCK with wait and message; null: no lock
    bool available;
};

std::span<const WindowCommand> WindowCommands();
// The command of that id, null for an id the window does not dispatch.
const WindowCommand* FindWindowCommand(UINT id);
// True when the window runs the command; false for unknown ids.
bool IsCommandAvailable(UINT id);
