// What the host shows of the module's commands: the status-bar prompt string of each command and
// the help context of each.
#pragma once

#include "win/types.h"

#pragma GCC visibility push(hidden)

namespace crvmail {

// The string id of the command's prompt: the table's, else the command's own number.
UINT PromptStringOf(UINT commandId);
// The command's help context; 0 for a command without one.
ULONG_PTR HelpContextOf(UINT commandId);

}  // namespace crvmail

#pragma GCC visibility pop
