#include "groupsched/module/host_interface/teamcal_resources.h"

#include <vector>

#include "groupsched/data/filelayer/damage_report.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/host_interface/module_commands.h"
#include "groupsched/module/host_interface/module_icons.h"
#include "win/windows.h"

namespace {

using Item = layer::MenuItemTemplate;

const Item kSeparator{"", 0, MF_SEPARATOR};

std::vector<layer::StringResource> MakeStrings() {
    std::vector<layer::StringResource> strings = {
        {13, "A timer could not be created.  You will not be notified of group scheduling changes."},
        {IDS_MODULE_TITLE, "Group Scheduling"},
        {IDS_MODULE_NAME, "TEAMCAL"},
        teamcal::kDamagedSiteFileString,
    };
    for (const ModuleCommand& command : ModuleCommands())
        if (command.prompt != nullptr) strings.push_back({command.id, command.prompt});
    return strings;
}

// The host's ten views, on Shift+F1 to Shift+F10.
std::vector<Item> WindowItems() {
    std::vector<Item> items = {{"&Save Window Setup", 500}, {"&Window Color...", 112}, {"Arrange &Icons", 602},
                               kSeparator};
    static const char* const kViews[] = {"&1 View\tShift+F1", "&2 View\tShift+F2", "&3 View\tShift+F3",
                                         "&4 View\tShift+F4", "&5 View\tShift+F5", "&6 View\tShift+F6",
                                         "&7 View\tShift+F7", "&8 View\tShift+F8", "&9 View\tShift+F9",
                                         "1&0 View\tShift+F10"};
    for (UINT i = 0; i < std::size(kViews); ++i) items.push_back({kViews[i], 603 + i});
    return items;
}

std::vector<layer::MenuTemplate> MakeMenus() {
    return {{IDR_TEAMCAL_MENU,
             {
                 {"&File", 0, 0,
                  {{"&Global Search...", 124}, {"Special &Days...", 125}, {"Ti&mers...", 113}, kSeparator,
                   {"Speed Dia&l...\tF2", 187}, kSeparator, {"E&xit", 510}}},
                 {"&Edit", 0, 0, {{"&Create Appointment...", 1003}, {"&Delete Appointment", 1005}}},
                 {"&View", 0, 0,
                  {{"&All Members", 1015}, {"&Member Information...", 1018}, {"A&ppointment Information...", 40026},
                   kSeparator, {"&Inbox", 1016}, {"&Outbox", 1019}}},
                 {"&Network", 0, 0,
                  {{"&Locate Group Files...", 1012}, {"Change &User  Password...", 1021}, kSeparator,
                   {"&Connect", 1001}, {"&Disconnect", 1002}, kSeparator, {"&Get New Requests", 1009},
                   {"&Refresh Schedules", 1010}}},
                 {"&Options", 0, 0, {{"Global &Preferences...", 502}, {"Group &Scheduling Preferences...", 1020}}},
                 {"&Window", 0, 0, WindowItems()},
                 {"&Help", 0, 0,
                  {{"&Contents", 522}, {"Current &Topic", 523}, {"&Search for Help on...", 524},
                   {"&How to Use Help", 525}, kSeparator, {"&About...", 520}}},
             }}};
}

struct Tables {
    std::vector<layer::StringResource> strings = MakeStrings();
    std::vector<layer::MenuTemplate> menus = MakeMenus();
    layer::ResourceTable table{.strings = strings, .menus = menus, .icons = ModuleIcons()};
};

}  // namespace

const layer::ResourceTable& TeamCalResources() {
    static const Tables tables;
    return tables.table;
}
