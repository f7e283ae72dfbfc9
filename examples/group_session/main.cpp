// group_site_setup: the users' homes of the several-user session, and what a user's schedule
// holds afterwards. Its command line and exit codes are those kGroupSiteSetup tells
// (group_site_setup --help).
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "command_line/command_line.h"
#include "groupsched/core/day_numbers.h"
#include "schedule_report.h"
#include "session_homes.h"
#include "session_mail.h"

namespace {

constexpr cmdline::Program kGroupSiteSetup{
    "group_site_setup",
    "usage: group_site_setup homes SESSION_DIR\n"
    "       group_site_setup schedule --home HOME --date YYYY-MM-DD\n"
    "       group_site_setup mail-login --home HOME --mailbox MAILBOX\n"
    "       group_site_setup mailbox --postoffice DIR --mailbox MAILBOX\n"
    "       group_site_setup --help | --version\n",
    "group_site_setup prepares the users of the main job's several-user session\n"
    "(examples/group_session/run_session.sh) and reports on them afterwards.\n"
    "\n"
    "Commands:\n"
    "  homes SESSION_DIR   make the corvan homes SESSION_DIR/ann and SESSION_DIR/bob of Ann Lee and\n"
    "                      Bob Marsh, members of the workgroup \"Sales\" of the site SESSION_DIR/site\n"
    "                      that the administrator made with crewdesk; each home's settings name the\n"
    "                      site, the user's saved log-in and (for Bob) his full access password\n"
    "  schedule --home HOME --date YYYY-MM-DD\n"
    "                      print the appointments of that day in the user's organiser database, with\n"
    "                      their notes, and the bookings of the resources he owns (exit 1 when there\n"
    "                      is no appointment)\n"
    "  mail-login --home HOME --mailbox MAILBOX\n"
    "                      save the user's log-in to Microsoft Mail (the post office the mail library\n"
    "                      serves) in HOME/modules/email.ini, logged on when his modules start; the\n"
    "                      first line of standard input is the password (nothing of it is printed)\n"
    "  mailbox --postoffice DIR --mailbox MAILBOX\n"
    "                      print every message of the user's mailbox field by field, with a meeting\n"
    "                      request's appointment (exit 1 when there is none)\n"
    "Options:\n"
    "  --help              show this help and exit\n"
    "  --version           show the version and exit\n"
    "\n"
    "A home is the directory of one user's own files, as corvan keeps it: HOME/TORVEX.INI (his\n"
    "settings, mode 0600), HOME/database/ (his appointments) and HOME/modules/ (the modules' own\n"
    "files). A site is a directory of group scheduling files shared by the members of its\n"
    "workgroups. homes writes only inside SESSION_DIR: the two homes, and the users' member records\n"
    "in SESSION_DIR/site; mail-login writes only HOME/modules/email.ini and its key file (mode\n"
    "0600); schedule and mailbox write nothing.\n"
    "\n"
    "Exit codes: 0 done; 1 a step failed; 2 a wrong command line.\n"};

// The day number of YYYY-MM-DD, or 0.
LONG ParseDate(const std::string& text) {
    int year = 0, month = 0, day = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &rest) != 3) return 0;
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31) return 0;
    SHORT leap = 0;
    return DayNumber(year, month, day, &leap);
}

int Homes(const std::vector<std::string>& args) {
    std::vector<std::string> rest;
    if (auto exit = cmdline::ReadOptions(kGroupSiteSetup, args, {}, &rest)) return *exit;
    if (rest.size() != 1) return cmdline::WrongUsage(kGroupSiteSetup, "homes takes one SESSION_DIR");
    return MakeSessionHomes(rest[0]) ? 0 : 1;
}

int Schedule(const std::vector<std::string>& args) {
    std::string home, date;
    using cmdline::Option;
    if (auto exit = cmdline::ReadOptions(kGroupSiteSetup, args,
                                         {Option::Value("--home", &home), Option::Value("--date", &date)}, nullptr))
        return *exit;
    if (home.empty() || date.empty()) return cmdline::WrongUsage(kGroupSiteSetup, "schedule needs --home and --date");
    const LONG day = ParseDate(date);
    if (day == 0) return cmdline::WrongUsage(kGroupSiteSetup, "the date " + date + " is not a day YYYY-MM-DD");
    return ReportSchedule(home, day) ? 0 : 1;
}

int MailLogin(const std::vector<std::string>& args) {
    std::string home, mailbox;
    using cmdline::Option;
    if (auto exit = cmdline::ReadOptions(kGroupSiteSetup, args,
                                         {Option::Value("--home", &home), Option::Value("--mailbox", &mailbox)}, nullptr))
        return *exit;
    if (home.empty() || mailbox.empty()) return cmdline::WrongUsage(kGroupSiteSetup, "mail-login needs --home and --mailbox");
    std::string password;
    if (!std::getline(std::cin, password) || password.empty()) {
        std::fprintf(stderr, "group_site_setup: no password on standard input\n");
        return 1;
    }
    const bool saved = SaveMailLogin(home, mailbox, password);
    password.assign(password.size(), '\0');
    std::printf(saved ? "mail log-in of %s saved\n" : "mail log-in of %s not saved\n", mailbox.c_str());
    return saved ? 0 : 1;
}

int Mailbox(const std::vector<std::string>& args) {
    std::string postOffice, mailbox;
    using cmdline::Option;
    if (auto exit = cmdline::ReadOptions(
            kGroupSiteSetup, args, {Option::Value("--postoffice", &postOffice), Option::Value("--mailbox", &mailbox)},
            nullptr))
        return *exit;
    if (postOffice.empty() || mailbox.empty())
        return cmdline::WrongUsage(kGroupSiteSetup, "mailbox needs --postoffice and --mailbox");
    return ReportMailbox(postOffice, mailbox) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> rest;
    if (auto exit = cmdline::ReadOptions(kGroupSiteSetup, std::vector<std::string>(argv + 1, argv + argc), {}, &rest))
        return *exit;
    if (rest.empty()) return cmdline::WrongUsage(kGroupSiteSetup, "no command given");
    const std::vector<std::string> args(rest.begin() + 1, rest.end());
    if (rest[0] == "homes") return Homes(args);
    if (rest[0] == "schedule") return Schedule(args);
    if (rest[0] == "mail-login") return MailLogin(args);
    if (rest[0] == "mailbox") return Mailbox(args);
    return cmdline::WrongUsage(kGroupSiteSetup, "unknown command " + rest[0]);
}
