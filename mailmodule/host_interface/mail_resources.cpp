/*
 * Gathers the library's strings, menu, dialog templates and pictures into one table, built on the
 * first call to MailResources and shared by later calls. The strings are constant data, the menu
 * is a nested initializer whose Window popup comes from WindowItems, and the two dialog templates
 * come from the settings and timer code. Tables keeps the menu and dialog vectors beside the table
 * made from them, so all of them last equally long.
 */
#include "mailmodule/host_interface/mail_resources.h"

#include <vector>

#include "mailmodule/crvmail_ids.h"
#include "mailmodule/host_interface/mail_bitmaps.h"
#include "mailmodule/host_interface/mail_icons.h"
#include "mailmodule/settings/options_template.h"
#include "mailmodule/timer/new_mail_template.h"
#include "win/windows.h"

namespace {

using Item = layer::MenuItemTemplate;

// The separator has no text and command 0; only the flag in the third field tells it from an
// ordinary item. The same constant is copied into every menu below.
const Item kSeparator{"", 0, MF_SEPARATOR};

// Two lookups rest on these numbers. PromptStringOf returns either an id named in kPrompts or, for
// a command without an entry there, the command's own number, so such a command needs its prompt
// stored under its own id. The IDS_KEY_ entries are names of settings, passed by id to
// ReadMailSetting and WriteMailSetting, and not text for the user.
const layer::StringResource kStrings[] = {
    {IDS_FROM, "From"},
    {5, "Force download of new messages from mail service"},
    {IDS_DELETE_FAILED, "Message could not be deleted!"},
    {IDS_NEW_MESSAGES, "You have new messages!"},
    {11, "Open/Read the Mail Message."},
    {14, "Delete the message."},
    {18, "Edit Mail Options."},
    {19, "Compose a mail message."},
    {20, "Reply to a mail message."},
    {21, "Forward a mail message."},
    {23, "Switch to the mail window."},
    {IDS_MAIL_MENU_TITLE, "Create/forward/reply to mail messages."},
    {IDS_HELP_MENU_TITLE, "Get help about Corvan and mail."},
    {IDS_KEY_CHECK_RATE, "CheckRate"},
    {IDS_KEY_SOUND_ALARM, "SoundAlarm"},
    {IDS_KEY_FLASH_ICON, "FlashIcon"},
    {IDS_KEY_LAST_MESSAGE, "LastMsgIndex"},
    {IDS_KEY_SORT_FIELD, "LastSortFiled"},
    {IDS_KEY_SORT_ORDER, "LastSortOrder"},
    {IDS_KEY_WARNING_BOX, "SysWarningBox"},
    {510, "Exit mail service"},
    {1253, "Delete selected mail"},
    {IDS_APPOINTMENT_FORMAT, "KVApptDragType1993"},
    {IDS_TASK_FORMAT, "KVTaskDragType1993"},
    {IDS_MASTER_TASK_FORMAT, "KVMasterTaskDragType1993"},
    {32778, "Sort all mail in descending order by from field"},
    {32779, "Sort all mail in ascending order by subject field"},
    {32780, "Sort all mail in descending order by subject field"},
    {32781, "Sort all mail in ascending order by date field"},
    {32782, "Sort all mail in descending  order by date field"},
    {57344, "Corvan Mail Windows Application"},
    {57605, "Read a mail message"},
    {57606, "Launch Cc:mail service"},
    {57607, "Launch Microsoft mail service"},
    {57608, "View/Edit Microsoft address book"},
    {57609, "View/Edit Cc:Mail address book"},
    {IDS_RECEIVED, "Received"},
    {IDS_SUBJECT, "Subject"},
};

// The host's ten views, on Shift+F1 to Shift+F10.
std::vector<Item> WindowItems() {
    // The fixed items come first with their separator, then the loop below adds the views behind
    // them.
    std::vector<Item> items = {{"&Save Window Setup", 500}, {"&Window Color...", 112}, {"Arrange &Icons", 602},
                               kSeparator};
    // The tab splits each label from the key name shown at the right edge. It is display text only
    // and does not bind the key.
    static const char* const kViews[] = {"&1 View\tShift+F1", "&2 View\tShift+F2", "&3 View\tShift+F3",
                                         "&4 View\tShift+F4", "&5 View\tShift+F5", "&6 View\tShift+F6",
                                         "&7 View\tShift+F7", "&8 View\tShift+F8", "&9 View\tShift+F9",
                                         "1&0 View\tShift+F10"};
    // The command follows from the position: index 0 gives 603 for the first view and index 9
    // gives 612 for the tenth. Inserting or reordering a label therefore changes the commands of
    // the labels after it.
    for (UINT i = 0; i < std::size(kViews); ++i) items.push_back({kViews[i], 603 + i});
    return items;
}

// Each item gives its text, command, flags and children. A popup has 0 for both command and flags
// and carries its items in the fourth field, nested as deep as needed: Launch Service is a popup
// inside Mail.
std::vector<layer::MenuTemplate> MakeMenus() {
    return {{IDR_MAIL_MENU,
             {
                 {"&File", 0, 0,
                  {{"&Open...", ID_MAIL_OPEN}, {"&Delete...", ID_MAIL_DELETE}, kSeparator, {"Special &Days...", 125},
                   {"Ti&mers...", 113}, kSeparator, {"&Print...", ID_MAIL_PRINT}, {"Page De&faults...", 143},
                   kSeparator, {"E&xit", ID_MAIL_EXIT}}},
                 {"&Edit", 0, 0,
                  {{"&Undo\tAlt+Back Space", 756}, kSeparator, {"&Cut\tShift+Del", 151}, {"C&opy\tCtrl+Ins", 150},
                   {"&Paste\tShift+Ins", 152}, {"C&lear\tDel", 761}}},
                 {"&Mail", 0, 0,
                  {{"&Launch Service", 0, 0,
                    {{"&Microsoft Mail", ID_MAIL_LAUNCH_MS}, {"&cc:Mail", ID_MAIL_LAUNCH_CC}}},
                   {"&Address Books", 0, 0,
                    {{"&MS Mail Address Book...", ID_MAIL_MS_ADDRESS_BOOK},
                     {"&cc:Mail Address Book...", ID_MAIL_CC_ADDRESS_BOOK}}},
                   kSeparator,
                   {"&Compose Message...", ID_MAIL_COMPOSE},
                   kSeparator,
                   {"Read &Message...", ID_MAIL_READ},
                   {"&Forward Message...", ID_MAIL_FORWARD},
                   {"&Reply Message...", ID_MAIL_REPLY},
                   {"&Delete Message...", ID_MAIL_DELETE_MESSAGE},
                   kSeparator,
                   {"Sort by &From", 0, 0, {{"&Ascending", ID_SORT_FROM_UP}, {"&Decending", ID_SORT_FROM_DOWN}}},
                   {"Sort by &Subject", 0, 0,
                    {{"&Ascending", ID_SORT_SUBJECT_UP}, {"&Descending", ID_SORT_SUBJECT_DOWN}}},
                   {"Sort by &Date", 0, 0, {{"&Ascending", ID_SORT_DATE_UP}, {"&Descending", ID_SORT_DATE_DOWN}}},
                   kSeparator,
                   {"Check &New Mail", ID_MAIL_CHECK_NEW}}},
                 {"&Options", 0, 0, {{"Global Pre&ferences...", 502}, {"&Mail Options...", ID_MAIL_OPTIONS}}},
                 {"&Window", 0, 0, WindowItems()},
                 {"&Help", 0, 0,
                  {{"&Contents", 522}, {"Current &Topic", ID_MAIL_CURRENT_TOPIC}, {"&Search for Help on...", 524},
                   {"&How to Use Help", 525}, kSeparator, {"&About...", 520}}},
             }}};
}

// Members are initialized in the order they are declared, so menus and dialogs must stay above
// table, which is initialized from them.
struct Tables {
    std::vector<layer::MenuTemplate> menus = MakeMenus();
    std::vector<layer::DialogTemplate> dialogs = {MailOptionsTemplate(), NewMailTemplate()};
    // Designated initializers must follow the field order of ResourceTable, or this does not
    // compile.
    layer::ResourceTable table{
        .dialogs = dialogs,
        .strings = kStrings,
        .menus = menus,
        .icons = MailIcons(),
        .cursors = MailCursors(),
        .bitmaps = MailBitmaps(),
    };
};

}  // namespace

// The static local is built once, at the first call, so the table is ready even for a caller that
// runs during start-up. The reference stays valid until the statics are destroyed at exit.
const layer::ResourceTable& MailResources() {
    static const Tables tables;
    return tables.table;
}
