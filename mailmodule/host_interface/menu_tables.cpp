/*
 * Answers two questions about a command id by searching small constant tables from the top and
 * taking the first match. The tables differ in shape: a prompt entry names one command, while a
 * help entry lists all commands that share a context.
 */
#include "mailmodule/host_interface/menu_tables.h"

#include <initializer_list>

#include "mailmodule/crvmail_ids.h"

namespace crvmail {
namespace {

struct PromptEntry {
    UINT command;
    UINT string;
};
constexpr PromptEntry kPrompts[] = {
    {ID_MAIL_MS_ADDRESS_BOOK, 57608}, {ID_MAIL_CC_ADDRESS_BOOK, 57609}, {ID_MAIL_OPEN, 11},
    {ID_MAIL_OPTIONS, 18},            {ID_MAIL_COMPOSE, 19},            {ID_MAIL_REPLY, 20},
    {ID_MAIL_FORWARD, 21},            {ID_MAIL_DELETE_MESSAGE, 14},     {ID_MAIL_LAUNCH_MS, 57607},
    {ID_MAIL_LAUNCH_CC, 57606},       {ID_MAIL_READ, 57605},            {ID_MAIL_CHECK_NEW, 5},
    {ID_MODULE_ENTRY, 23},
};

struct HelpEntry {
    // The list does not own its elements; they last as long as kHelp because they are written in
    // its own initializer.
    std::initializer_list<UINT> commands;
    ULONG_PTR context;
};
// For example, ID_MAIL_REPLY and ID_SORT_DATE_UP both give 2030.
const HelpEntry kHelp[] = {
    {{ID_MAIL_PRINT}, 20030},
    {{ID_MAIL_MS_ADDRESS_BOOK, ID_MAIL_CC_ADDRESS_BOOK}, 2050},
    {{ID_MAIL_OPEN, ID_MAIL_READ}, 2070},
    {{ID_MAIL_DELETE}, 2120},
    {{ID_MAIL_OPTIONS}, 2150},
    {{ID_MAIL_COMPOSE}, 2040},
    {{ID_MAIL_REPLY, ID_MAIL_FORWARD, ID_MAIL_DELETE_MESSAGE, ID_SORT_FROM_DOWN, ID_SORT_SUBJECT_UP,
      ID_SORT_SUBJECT_DOWN, ID_SORT_DATE_UP, ID_SORT_DATE_DOWN, ID_SORT_FROM_UP},
     2030},
    {{ID_MAIL_LAUNCH_MS, ID_MAIL_LAUNCH_CC}, 2090},
    {{ID_MAIL_CHECK_NEW}, 2130},
};

}  // namespace

UINT PromptStringOf(UINT commandId) {
    for (const PromptEntry& entry : kPrompts)
        if (entry.command == commandId) return entry.string;
    // ID_SORT_DATE_UP, for one, has no entry, so its own id is returned as the string id.
    return commandId;
}

ULONG_PTR HelpContextOf(UINT commandId) {
    for (const HelpEntry& entry : kHelp)
        for (UINT command : entry.commands)
            if (command == commandId) return entry.context;
    return 0;
}

}  // namespace crvmail
