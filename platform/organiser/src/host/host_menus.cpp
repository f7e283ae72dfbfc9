// The host's menu bar.
#include "host_menus.h"

#include <algorithm>
#include <string>

#include "win/windows.h"

namespace corvan {

bool IsHostCommand(UINT id) {
    static constexpr UINT kHostCommands[] = {112, 113, 124, 125, 143, 187, 500, 502, 510, 520, 522, 523, 524, 525,
                                               kHostGoToDateCommand, kHostPreviousDayCommand, kHostNextDayCommand, kHostDayRecordsCommand, 602};
    return std::find(std::begin(kHostCommands), std::end(kHostCommands), id) != std::end(kHostCommands) ||
           (id >= 603 && id <= 612);
}

namespace {

HMENU BuildDayMenu() {
    HMENU day = CreatePopupMenu();
    AppendMenu(day, MF_STRING, kHostGoToDateCommand, "&Go To Date...");
    AppendMenu(day, MF_STRING, kHostPreviousDayCommand, "&Previous Day");
    AppendMenu(day, MF_STRING, kHostNextDayCommand, "&Next Day");
    AppendMenu(day, MF_SEPARATOR, 0, nullptr);
    AppendMenu(day, MF_STRING, kHostDayRecordsCommand, "Day's &Records");
    return day;
}

}  // namespace

void AddDayMenu(HMENU bar) {
    const int count = GetMenuItemCount(bar);
    int place = -1;
    for (int i = 0; i < count && place < 0; ++i) {
        char text[64] = "";
        GetMenuString(bar, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        if (std::string(text) == "&Window") place = i;
    }
    InsertMenu(bar, place < 0 ? UINT(-1) : static_cast<UINT>(place), MF_BYPOSITION | MF_POPUP, BuildDayMenu(), "&Date");
}

HMENU BuildHostMenu(const std::vector<HostModule>& modules) {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, kHostExitCommand, "E&xit");
    AppendMenu(bar, MF_POPUP, file, "&File");
    HMENU list = CreatePopupMenu();
    for (const HostModule& m : modules)
        AppendMenu(list, MF_STRING, static_cast<UINT>(613 + m.number), m.title.c_str());
    if (modules.empty()) AppendMenu(list, MF_STRING | MF_GRAYED, 613, "(no modules)");
    AppendMenu(bar, MF_POPUP, list, "&Modules");
    AppendMenu(bar, MF_POPUP, BuildDayMenu(), "&Date");
    HMENU window = CreatePopupMenu();
    AppendMenu(window, MF_STRING, kHostColoursCommand, "&Window Color...");
    AppendMenu(window, MF_STRING, 602, "Arrange &Icons");
    AppendMenu(bar, MF_POPUP, window, "&Window");
    HMENU help = CreatePopupMenu();
    AppendMenu(help, MF_STRING, kHostAboutCommand, "&About...");
    AppendMenu(bar, MF_POPUP, help, "&Help");
    return bar;
}

}  // namespace corvan
