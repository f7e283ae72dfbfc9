// The help window a person sees for a help call (WinHelp) while a live user is at the screen: it
// names the help file, the topic's context number and the commands or dialogs of that topic, as
// the program listed them with RegisterHelpTopics. Esc or its Close button closes it, and so does
// HELP_QUIT for the same file. Without a live user help calls are only recorded: the scripted
// user's windows, focus and screen stay as they were.
#pragma once

#include <span>
#include <string>

#include "win/types.h"

namespace layer::help {

struct Topic {
    ULONG_PTR context;
    const char* name;  // the command or dialog the context belongs to
};

// Lists the topics of a help file (the name compared without case); a later list for the same
// file adds the topics it does not have yet. The names are copied.
void RegisterHelpTopics(const char* helpFile, std::span<const Topic> topics);

// The text the help window shows for a call, as it shows it.
std::string HelpWindowText(const char* helpFile, UINT command, ULONG_PTR data);

// The open help window, or NULL.
HWND HelpWindow();

}  // namespace layer::help
