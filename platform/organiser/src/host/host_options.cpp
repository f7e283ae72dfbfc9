// Reading corvan's command line, and what corvan says of its use.
#include "host_options.h"

#include "command_line/command_line.h"

namespace corvan {
namespace {

constexpr cmdline::Program kCorvan{
    "corvan",
    "usage: corvan --home DIR --script FILE [--display | --real-clock] [--user NAME]\n"
    "              [--module LIBRARY]... [--no-modules]\n"
    "       corvan --home DIR --display [--user NAME] [--module LIBRARY]... [--no-modules]\n"
    "       corvan --help | --version\n",
    "corvan is one user's organiser: it loads the modules that the user's settings name (by default\n"
    "TEAMCAL.DLL, group scheduling) into its window and runs a session, headless on a virtual clock\n"
    "with --script, or shown on an X display with --display (where a script, when given, runs\n"
    "too). Everything that happens is written to standard output as the session's transcript.\n"
    "\n"
    "Options:\n"
    "  --home DIR        the user's home (made on the first run; see below)\n"
    "  --script FILE     run the session of user actions in FILE (docs/host-script.md), then quit\n"
    "  --display         show the organiser in an X window, on the real clock, until it is closed\n"
    "  --real-clock      run the script headless on real time instead of the virtual clock\n"
    "  --user NAME       the user's name in a fresh home (default: the login name)\n"
    "  --module LIBRARY  a module of a fresh home, in order (default: TEAMCAL.DLL)\n"
    "  --no-modules      a fresh home names no module\n"
    "  --help            show this help and exit\n"
    "  --version         show the version and exit\n"
    "\n"
    "A home is the directory of one user's own files, one home per user; several users' organisers\n"
    "can run at once, each on his own home:\n"
    "  DIR/TORVEX.INI    his settings, readable by him alone (mode 0600): his name, the modules to\n"
    "                    load, and the group scheduling settings, among them his saved log-in and\n"
    "                    the site he works on ([GROUP SCHEDULE] SITEPATH)\n"
    "  DIR/database/     his appointments\n"
    "  DIR/modules/      the modules' own files (email.ini, group scheduling's local files)\n"
    "A site is a directory of group scheduling files shared by the members of its workgroups; the\n"
    "administrator makes it with crewdesk (File New), and each member's organiser works on it.\n"
    "\n"
    "Exit codes: 0 the session ran as written; 1 the script failed (an unexpected dialog or box, a\n"
    "failed action or check, a step left unused) or the organiser could not start; 2 a wrong\n"
    "command line, nothing to do, or a bad script line (nothing ran then).\n"};

}  // namespace

std::optional<int> ReadHostOptions(const std::vector<std::string>& args, HostOptions& options) {
    options = HostOptions{};
    using cmdline::Option;
    if (auto exit = cmdline::ReadOptions(kCorvan, args,
                                         {Option::Value("--home", &options.home),
                                          Option::Value("--script", &options.script),
                                          Option::Flag("--display", &options.display),
                                          Option::Flag("--real-clock", &options.realClock),
                                          Option::Value("--user", &options.userName),
                                          Option::Values("--module", &options.modules),
                                          Option::Flag("--no-modules", &options.noModules)},
                                         nullptr))
        return exit;
    if (options.home.empty()) return cmdline::WrongUsage(kCorvan, "--home DIR is required");
    if (options.noModules && !options.modules.empty())
        return cmdline::WrongUsage(kCorvan, "--no-modules and --module exclude each other");
    if (options.display && options.realClock)
        return cmdline::WrongUsage(kCorvan, "--display runs on real time already; leave out --real-clock");
    if (!options.display && options.script.empty())
        return cmdline::WrongUsage(kCorvan,
                                   "nothing to do: give a --script FILE to run, or --display to show the organiser");
    return std::nullopt;
}

}  // namespace corvan
