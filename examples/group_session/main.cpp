// group_site_setup: the users' homes of the several-user session, and what a user's schedule
// holds afterwards.
//
//   group_site_setup homes SESSION_DIR
//       the corvan homes SESSION_DIR/ann and SESSION_DIR/bob of Ann Lee and Bob Marsh, members of
//       workgroup "Sales" of the site SESSION_DIR/site that the administrator made with CREWDESK
//   group_site_setup schedule --home HOME --date YYYY-MM-DD
//       the user's host appointments of that day with their notes (1 when there is none)
//
// Exit codes: 0 done, 1 a step failed, 2 bad arguments.
#include <cstdio>
#include <string>
#include <vector>

#include "groupsched/day_numbers.h"
#include "schedule_report.h"
#include "session_homes.h"

namespace {

constexpr const char* kUsage =
    "usage: group_site_setup homes SESSION_DIR\n"
    "       group_site_setup schedule --home HOME --date YYYY-MM-DD\n";

// The day number of YYYY-MM-DD, or 0.
LONG ParseDate(const std::string& text) {
    int year = 0, month = 0, day = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &rest) != 3) return 0;
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31) return 0;
    SHORT leap = 0;
    return DayNumber(year, month, day, &leap);
}

struct HomeAndDay {
    std::string home;
    LONG day = 0;
};

// --home HOME --date YYYY-MM-DD in either order; false when one is missing or bad.
bool ParseHomeAndDay(const std::vector<std::string>& args, HomeAndDay& parsed) {
    if (args.size() != 4) return false;
    for (std::size_t i = 0; i < args.size(); i += 2) {
        if (args[i] == "--home") parsed.home = args[i + 1];
        else if (args[i] == "--date") parsed.day = ParseDate(args[i + 1]);
        else return false;
    }
    return !parsed.home.empty() && parsed.day != 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    int result = 2;
    HomeAndDay where;
    const bool homeAndDay = args.size() > 1 && ParseHomeAndDay({args.begin() + 1, args.end()}, where);
    if (args.size() == 2 && args[0] == "homes") result = MakeSessionHomes(args[1]) ? 0 : 1;
    else if (homeAndDay && args[0] == "schedule") result = ReportSchedule(where.home, where.day) ? 0 : 1;
    if (result == 2) std::fprintf(stderr, "%s", kUsage);
    return result;
}
