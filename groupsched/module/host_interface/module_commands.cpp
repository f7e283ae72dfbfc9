#include "groupsched/module/host_interface/module_commands.h"

namespace {

constexpr ModuleCommand kCommands[] = {
    {1001, "Show the user's schedule or workgroup's members", 6050},
    {1002, "Disconnect from user or collapse workgroup", 6050},
    {1003, "Create a workgroup appointment", 6060},
    {1004, "Edit an appointment", 6060},
    {1005, "Delete an appointment", 6100},
    {1006, "Create a new workgroup resource", 0},
    {1007, "Edit the workgroup membership of a resource", 0},
    {1008, "Refresh network appointments with local appointments", 6110},
    {1009, "Get any new appointment requests from workgroups or mail", 6120},
    {1010, "Reload and display user's schedules.", 6110},
    {1012, "Connect to an existing workgroup", 6020},
    {1013, "Create a new workgroup", 0},
    {1014, "Disconnect from highlighted workgroup", 6020},
    {1015, "Display all members", 6130},
    {1016, "Display the personal inbox", 6040},
    {1017, "Save workgroup member listing for future offline work", 6110},
    {1018, "Display details for selected member", 6140},
    {1019, "Display the personal outbox", 6040},
    {1020, "Edit network options", 6180},
    {1021, "Change login password for currently selected workgroup.", 6160},
    {40026, "Display details for selected group appointment", 6140},
    {ID_MODULE_PROMPT, "View workgroup schedules and Create workgroup appointments", 0},
};

}  // namespace

std::span<const ModuleCommand> ModuleCommands() { return kCommands; }

ULONG_PTR HelpContextOf(UINT id) {
    for (const ModuleCommand& command : kCommands)
        if (command.id == id) return command.helpContext;
    return 0;
}
