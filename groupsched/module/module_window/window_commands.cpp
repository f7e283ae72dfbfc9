/*
 * Holds the one table that ties each command id to its bar button, its lock operation and its
 * availability, and answers lookups in it. FindWindowCommand walks the rows and IsCommandAvailable
 * builds on it, so an id without a row counts as unavailable. Command handlers read lockOperation
 * straight from the row they find, so a command that takes the lock this way must keep its row.
 */
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/module/module_window/window_commands.h"


namespace {

// In the host's menu, Connect, Disconnect, Delete Appointment, Leave Workgroup, Member Information
// and Appointment Information also follow the schedule view's selection (MM_UPDATEMENUSTATE).
constexpr WindowCommand kCommands[] = {
    {ID_CONNECT, 0, "connect to user", true},  // "expand workgroup" for a workgroup entry
    {ID_DISCONNECT, 1, nullptr, true},
    {ID_VIEW_INBOX, 3, "view inbox", true},
    {ID_VIEW_OUTBOX, 4, nullptr, true},
    {ID_CREATE_APPOINTMENT, 6, "create workgroup appointment", true},
    {ID_DELETE_APPOINTMENT, 7, "delete", true},
    {ID_HELP_BUTTON, 9, nullptr, true},
    {ID_EDIT_APPOINTMENT, -1, nullptr, true},
    {ID_REFRESH_LOCAL, -1, nullptr, true},
    {ID_GET_NEW_REQUESTS, -1, "get new requests", true},
    {ID_REFRESH_SCHEDULES, -1, "refresh schedules", true},
    {ID_LOCATE_GROUP_FILES, -1, nullptr, true},
    {ID_LEAVE_WORKGROUP, -1, nullptr, true},
    {ID_VIEW_ALL_MEMBERS, -1, "view all users", true},
    {ID_CAPTURE_MEMBERS, -1, nullptr, true},
    {ID_MEMBER_INFORMATION, -1, "view user information", true},
    {ID_PREFERENCES, -1, nullptr, true},
    {ID_CHANGE_USER_PASSWORD, -1, "change password", true},  // then "save password"
    {ID_APPOINTMENT_INFORMATION, -1, "view group appointment information", true},
    {ID_HELP_CURRENT_TOPIC, -1, nullptr, true},
};

}  // namespace

// The span refers to the constant table itself, so it stays valid for as long as the module is
// loaded.
std::span<const WindowCommand> WindowCommands() { return kCommands; }

const WindowCommand* FindWindowCommand(UINT id) {
    // A linear search in which the first match wins, so ids should stay unique.
    for (const WindowCommand& command : kCommands)
        if (command.id == id) return &command;
    return nullptr;
}

bool IsCommandAvailable(UINT id) {
    const WindowCommand* command = FindWindowCommand(id);
    return command != nullptr && command->available;
}
