// Reading corvan's command line.
#include "host_options.h"

namespace corvan {

const char kHostUsage[] =
    "usage: corvan --home DIR [--script FILE] [--display] [--real-clock]\n"
    "              [--user NAME] [--module LIBRARY]... [--no-modules]\n"
    "  --home DIR        the user's home: TORVEX.INI, database/, modules/ (made on first run)\n"
    "  --script FILE     run the session of user actions in FILE, then quit\n"
    "  --display         show the screen in an X window (real clock)\n"
    "  --real-clock      run headless on real time instead of the virtual clock\n"
    "  --user NAME       [Corvan] USERNAME of a fresh home (default: the login name)\n"
    "  --module LIBRARY  a module of a fresh home, in order (default: TEAMCAL.DLL)\n"
    "  --no-modules      a fresh home names no module\n";

bool ParseHostOptions(const std::vector<std::string>& args, HostOptions& options, std::string& error) {
    options = HostOptions{};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        if (a == "--home") {
            if (!value(options.home)) return false;
        } else if (a == "--script") {
            if (!value(options.script)) return false;
        } else if (a == "--user") {
            if (!value(options.userName)) return false;
        } else if (a == "--module") {
            std::string name;
            if (!value(name)) return false;
            options.modules.push_back(name);
        } else if (a == "--display") {
            options.display = true;
        } else if (a == "--real-clock") {
            options.realClock = true;
        } else if (a == "--no-modules") {
            options.noModules = true;
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    if (options.home.empty()) error = "--home DIR is required";
    else if (options.noModules && !options.modules.empty()) error = "--no-modules and --module exclude each other";
    else if (options.display && options.realClock) error = "--display runs on real time already; leave out --real-clock";
    return error.empty();
}

}  // namespace corvan
