// Reading crewdesk's command line, and what crewdesk says of its use.
#include "crewdesk_options.h"

#include "command_line/command_line.h"

namespace {

constexpr cmdline::Program kCrewdesk{
    "crewdesk",
    "usage: crewdesk --script FILE\n"
    "       crewdesk --display [--script FILE]\n"
    "       crewdesk --help | --version\n",
    "crewdesk is the workgroup administrator's program: it makes a site (File New) or opens one\n"
    "(File Open), and keeps its workgroups, users and resources and who belongs to which workgroup.\n"
    "It runs a session of user actions headless on a virtual clock with --script, or shows its\n"
    "main window on an X display with --display until the window is closed (where a script, when\n"
    "given, runs too). Everything that happens is written to standard output as the session's\n"
    "transcript.\n"
    "\n"
    "Options:\n"
    "  --script FILE  run the session of user actions in FILE (docs/host-script.md, \"CREWDESK\n"
    "                 scripts\"), then quit\n"
    "  --display      show the main window in an X window, on the real clock\n"
    "  --help         show this help and exit\n"
    "  --version      show the version and exit\n"
    "\n"
    "A site is a directory of group scheduling files (WGSTATUS.FIL, the members, the workgroups and\n"
    "their appointments) shared by the members of its workgroups. File New makes a site's files in\n"
    "the directory chosen (the chooser starts in the directory crewdesk is started in), with the\n"
    "site's administrator password; File Open opens an existing site. crewdesk writes into the\n"
    "open site, and a script's pictures where the script names them (a relative path is taken\n"
    "from the directory crewdesk is started in). A home is one user's own directory, his\n"
    "organiser's (corvan --help); crewdesk keeps none: each member's organiser names the site in\n"
    "his home's settings.\n"
    "\n"
    "Exit codes: 0 the session ran as written; 1 the script failed (an unexpected dialog or box, a\n"
    "failed action or check, a step left unused) or the program or the display could not start;\n"
    "2 a wrong command line, nothing to do, or a bad script line (nothing ran then).\n"};

}  // namespace

std::optional<int> ReadCrewdeskOptions(const std::vector<std::string>& args, CrewdeskOptions& options) {
    options = CrewdeskOptions{};
    using cmdline::Option;
    if (auto exit = cmdline::ReadOptions(
            kCrewdesk, args, {Option::Flag("--display", &options.display), Option::Value("--script", &options.script)},
            nullptr))
        return exit;
    if (!options.display && options.script.empty())
        return cmdline::WrongUsage(kCrewdesk,
                                   "nothing to do: give a --script FILE to run, or --display to show the window");
    return std::nullopt;
}
