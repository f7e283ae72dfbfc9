// The command line of corvan.
#pragma once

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

// False with a message when the arguments are not understood.
bool ParseHostOptions(const std::vector<std::string>& args, HostOptions& options, std::string& error);

extern const char kHostUsage[];

}  // namespace corvan
