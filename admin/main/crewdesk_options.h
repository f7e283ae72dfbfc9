// The command line of crewdesk.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct CrewdeskOptions {
    bool display = false;  // --display: show the main window on an X display
    std::string script;    // --script FILE: run the session of user actions in FILE
};

// Reads the arguments into options. The exit code when crewdesk is to end at once: 0 after
// --help or --version, 2 for a command line it does not understand or one that gives it nothing
// to do (neither a script nor a display), each said on standard output or error; nothing when
// the session is to run.
std::optional<int> ReadCrewdeskOptions(const std::vector<std::string>& args, CrewdeskOptions& options);
