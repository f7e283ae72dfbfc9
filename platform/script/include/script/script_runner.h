// Running a scripted session headless: the message loop that lets the scripted user's steps run
// whenever it is idle, and the report of what went wrong.
#pragma once

#include <functional>

#include "win/windows.h"

namespace uiscript {

// Retrieves and dispatches until WM_QUIT, until nothing more can arrive (virtual clock), or until
// finished() holds (a script's last step has run and nothing is queued), so that a script ends
// its session even on the real clock with timers running. A message the program's filter takes
// (accelerators, dialog keys) is not dispatched; the program's idle work runs whenever the queue
// is empty.
void RunHeadless(const std::function<bool()>& finished, const std::function<bool(MSG*)>& filter = {},
                 const std::function<void()>& idle = {});

// Prints every failed action and unused expectation of the scripted user to stdout as
// "script failure: ..." and "script unused: ..."; their number.
int ReportScriptProblems();

}  // namespace uiscript
