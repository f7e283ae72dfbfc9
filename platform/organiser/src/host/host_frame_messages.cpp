// The frame's messages: what the modules ask of the host, menu commands and their prompts.
#include <algorithm>
#include <cstring>

#include "day_window.h"
#include "go_to_date_dialog.h"
#include "host/kvhost.h"
#include "host_menus.h"
#include "organiser_host.h"
#include "win/windows.h"

namespace corvan {
namespace {

// HM_GETINIFILE: the settings path, cut to the buffer and always ended by a NUL.
LRESULT CopySettingsPath(const std::string& path, WPARAM size, LPARAM buffer) {
    const auto limit = static_cast<SHORT>(size);
    if (limit <= 0 || buffer == 0) return 0;
    const std::size_t count = std::min(path.size(), static_cast<std::size_t>(limit - 1));
    char* out = reinterpret_cast<char*>(buffer);
    std::memcpy(out, path.data(), count);
    out[count] = '\0';
    return static_cast<LRESULT>(count);
}

}  // namespace

LRESULT OrganiserHost::FrameMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case HM_GETINIFILE: return CopySettingsPath(home_.settingsPath, wParam, lParam);
        case HM_GETCURRENTDATE: return kvhost_today();
        case HM_SETSTATUSTEXT:
            SetStatusText(lParam ? reinterpret_cast<const char*>(lParam) : "");
            return 0;
        case HM_MODULEWINDOWCLOSED: OnModuleWindowClosed(static_cast<SHORT>(wParam)); return 0;
        case HM_MODULEICONCHANGED: RefreshIcons(); return 0;
        case WM_COMMAND: OnCommand(wParam, lParam); return 0;
        case WM_INITMENU:
            SyncMenuBar();
            if (HWND active = ActiveModuleWindow()) SendMessage(active, MM_UPDATEMENUSTATE, 0, 0);
            return 0;
        case WM_MENUSELECT: OnMenuSelect(wParam, lParam); return 0;
        case WM_ENTERIDLE:
            if (GetKeyState(VK_F1) < 0) OnMenuHelp();
            return 0;
        case WM_SIZE: Layout(); return 0;
        case WM_CLOSE: PostQuitMessage(0); return 0;
        default: return DefFrameProc(frame_, mdiClient_, message, wParam, lParam);
    }
}

void OrganiserHost::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (id > kOpenModuleCommandBase && id <= kOpenModuleCommandBase + kMostModules) {
        if (!OpenModuleWindow(static_cast<int>(id - kOpenModuleCommandBase)))
            SetStatusText("Module " + std::to_string(id - kOpenModuleCommandBase) + " has no window to open");
        return;
    }
    if (IsHostCommand(id)) {
        OnHostCommand(id);
        return;
    }
    if (HWND active = ActiveModuleWindow()) SendMessage(active, MM_MENUCOMMAND, wParam, lParam);
}

// The host's own commands: Exit ends the session, the day commands move the current day, Window
// Color tells the modules the colours again, Day's Records shows the day's window; the organiser's other views and dialogs are not part
// of this host, which says so.
void OrganiserHost::OnHostCommand(UINT id) {
    if (id == kHostExitCommand) {
        PostQuitMessage(0);
        return;
    }
    if (id == kHostPreviousDayCommand || id == kHostNextDayCommand) {
        SetCurrentDate(std::max<LONG>(1, kvhost_today() + (id == kHostNextDayCommand ? 1 : -1)));
        return;
    }
    if (id == kHostGoToDateCommand) {
        if (const LONG day = AskForDay(frame_, kvhost_today())) SetCurrentDate(day);
        return;
    }
    if (id == kHostDayRecordsCommand) {
        ShowDayWindow(*this);
        return;
    }
    if (id == kHostColoursCommand) SendColours();
    std::string text = PlainMenuText(GetMenu(frame_), id);
    if (text.empty()) text = "Command " + std::to_string(id);
    SetStatusText(text + (id == kHostColoursCommand ? ": colours sent to the modules" : ": not available in this organiser"));
}

// Prompts while a menu is worked: the active module's text for its commands and pop-ups.
void OrganiserHost::OnMenuSelect(WPARAM wParam, LPARAM lParam) {
    const UINT flags = LOWORD(lParam);
    highlightedCommand_ = (flags & (MF_POPUP | MF_SEPARATOR)) ? 0 : static_cast<UINT>(LOWORD(wParam));
    if (flags == 0xFFFF && HIWORD(lParam) == 0) {
        highlightedCommand_ = 0;
        SetStatusText("");
        return;
    }
    HostModule* module = ModuleOfWindow(ActiveModuleWindow());
    if (module == nullptr || GetMenu(frame_) != module->menu) return;
    char prompt[256] = "";
    const auto size = static_cast<SHORT>(sizeof prompt);
    SHORT count = 0;
    if (flags & MF_POPUP)
        count = module->exports.getMenuTitleString(&module->params, HMENU::FromValue(static_cast<WORD>(wParam)),
                                                   module->menu, prompt, size);
    else if (!(flags & MF_SEPARATOR))
        count = module->exports.getMenuItemString(&module->params, static_cast<UINT>(LOWORD(wParam)), prompt, size);
    prompt[sizeof prompt - 1] = '\0';
    SetStatusText(count > 0 ? prompt : "");
}

// F1 over a menu command: the active module's help for it; the host has none of its own.
void OrganiserHost::OnMenuHelp() {
    HostModule* module = ModuleOfWindow(ActiveModuleWindow());
    if (highlightedCommand_ == 0 || module == nullptr || GetMenu(frame_) != module->menu) return;
    if (module->exports.processMenuItemHelp(&module->params, highlightedCommand_) == 0)
        SetStatusText("No help for this command");
    highlightedCommand_ = 0;
}

}  // namespace corvan
