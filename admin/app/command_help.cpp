#include "admin/app/command_help.h"
#include "admin/crewdesk_ids.h"

namespace {

SHORT g_helpMode = 0;
HHOOK g_filterHook;
FARPROC g_filterProc = nullptr;

struct CommandHelp {
    UINT commandId;
    DWORD context;
};

const CommandHelp kCommandHelp[] = {
    {ID_ADMIN_ADD_USER, kHelpUsers},          {ID_ADMIN_EDIT_MEMBER, kHelpUsers},
    {ID_ADMIN_DELETE_MEMBER, kHelpUsers},     {ID_ADMIN_ADD_RESOURCE, kHelpResources},
    {ID_ADMIN_PURGE, kHelpPurge},             {ID_ADMIN_ASSIGN, kHelpAssign},
    {ID_ADMIN_UNASSIGN, kHelpAssign},         {ID_ADMIN_CHANGE_PASSWORD, kHelpPassword},
    {ID_ADMIN_REBUILD, kHelpRebuild},         {ID_ADMIN_ADD_WORKGROUP, kHelpWorkgroups},
    {ID_ADMIN_EDIT_WORKGROUP, kHelpWorkgroups}, {ID_ADMIN_DELETE_WORKGROUP, kHelpWorkgroups},
};

// The dialog or box a control belongs to, however deep it lies (the edit of a combo box).
HWND TopLevelOf(HWND window) {
    while (window && (::GetWindowLong(window, GWL_STYLE) & WS_CHILD) && ::GetParent(window)) window = ::GetParent(window);
    return window;
}

}  // namespace

DWORD HelpContextOfCommand(UINT commandId) {
    if (commandId == ID_ADMIN_FILE_NEW || commandId == ID_ADMIN_FILE_OPEN) return kHelpNewOpen;
    if (commandId > ID_ADMIN_FILE_OPEN) return kHelpContents;
    for (const CommandHelp& entry : kCommandHelp)
        if (entry.commandId == commandId) return entry.context;
    return kHelpContents;
}

bool IsCommandHelpMode() { return g_helpMode != 0; }
void SetCommandHelpMode(bool on) { g_helpMode = on ? 1 : 0; }

void ShowCommandHelp(HWND window, UINT commandId) {
    SetCommandHelpMode(false);
    ::WinHelp(window, kCommandHelpFile, HELP_CONTEXT, HelpContextOfCommand(commandId));
}

LRESULT CALLBACK MsgFilterHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code < 0) return ::CallNextHookEx(g_filterHook, code, wParam, lParam);
    if (code == MSGF_MENU) return 0;
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    if (msg == nullptr || msg->message != WM_KEYDOWN || msg->wParam != VK_F1) return 0;
    ::PostMessage(TopLevelOf(msg->hwnd), WM_COMMAND, ID_ADMIN_DIALOG_HELP, 0);
    return 1;
}

void InstallHelpFilter(HINSTANCE instance) {
    g_filterProc = ::MakeProcInstance(reinterpret_cast<FARPROC>(&MsgFilterHook), instance);
    if (g_filterProc == nullptr) return;
    g_filterHook = ::SetWindowsHookEx(WH_MSGFILTER, reinterpret_cast<HOOKPROC>(g_filterProc), instance, HTASK());
}

void RemoveHelpFilter() {
    if (g_filterHook) ::UnhookWindowsHookEx(g_filterHook);
    g_filterHook = HHOOK();
    if (g_filterProc != nullptr) ::FreeProcInstance(g_filterProc);
    g_filterProc = nullptr;
}
