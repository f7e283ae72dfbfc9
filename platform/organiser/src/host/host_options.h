// The command line of corvan.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace corvan {

struct HostOptions {
    std::string home;                  // --home DIR (required)
    std::string script;                // --script FILE
    bool display = false;              // --display: show the screen in an X window
    bool realClock = false;            // --real-clock: run headless on real time
    std::string userName;              // --user NAME: USERNAME of a fresh home
    std::vector<std::string> modules;  // --module NAME...: the modules of a fresh home
    bool noModules = false;            // --no-modules: a fresh home names no module
};

// Reads the arguments into options. The exit code when corvan is to end at once: 0 after --help
// or --version, 2 for a command line it does not understand or one that gives it nothing to do
// (neither a script nor a display), each said on standard output or error; nothing when the
// session is to run.
std::optional<int> ReadHostOptions(const std::vector<std::string>& args, HostOptions& options);

}  // namespace corvan
