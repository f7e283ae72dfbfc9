// Accelerator tables and the translation of accelerator keys into commands.
#include "win/accelerators.h"

#include <memory>
#include <vector>

#include "win/handle_table.h"
#include "menus/menu_loop_mode.h"
#include "win/layer.h"
#include "win/message_queue.h"
#include "win/resources.h"
#include "win/window.h"

namespace {

struct AcceleratorTable {
    const layer::AcceleratorTemplate* source = nullptr;
    std::vector<layer::AcceleratorEntry> entries;
};

// Never destroyed, like every handle table of the layer: objects destroyed at process exit may
// still close or free their handles through it, and then find it whole.
layer::HandleTable<HACCEL, AcceleratorTable>& Tables() {
    static auto* tables = new layer::HandleTable<HACCEL, AcceleratorTable>;
    return *tables;
}

const layer::ResetPart reset{[] { Tables().Clear(); }};

bool Held(int virtualKey) { return GetKeyState(virtualKey) < 0; }

bool ModifiersMatch(BYTE flags) {
    return Held(VK_SHIFT) == ((flags & FSHIFT) != 0) && Held(VK_CONTROL) == ((flags & FCONTROL) != 0) &&
           Held(VK_MENU) == ((flags & FALT) != 0);
}

bool Matches(const layer::AcceleratorEntry& entry, const MSG& msg) {
    if (entry.flags & FVIRTKEY) {
        return (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) && entry.key == msg.wParam &&
               ModifiersMatch(entry.flags);
    }
    UINT charMessage = (entry.flags & FALT) ? WM_SYSCHAR : WM_CHAR;
    return msg.message == charMessage && entry.key == (msg.wParam & 0xFF);
}

// Opens, as far as the program can tell, the menus holding the command on the window's bar;
// false when the item is then greyed or disabled.
bool CommandAvailable(HWND hwnd, UINT command) {
    HMENU bar = GetMenu(hwnd);
    std::vector<layer::menus::ItemPlace> path = layer::menus::CommandPath(bar, command);
    if (path.empty()) return true;
    SendMessage(hwnd, WM_INITMENU, bar.value(), 0);
    for (std::size_t i = 0; i + 1 < path.size(); ++i) layer::menus::SendInitMenuPopup(hwnd, path[i]);
    const layer::menus::MenuItem* item = layer::menus::ItemNamed(bar, command, MF_BYCOMMAND);
    return item == nullptr || !(item->flags & layer::menus::kUnavailable);
}

}  // namespace

HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name) {
    const layer::AcceleratorTemplate* found = layer::FindAcceleratorTemplate(instance, name);
    if (found == nullptr) return NULL;
    HACCEL loaded;
    Tables().ForEach([&](HACCEL handle, const AcceleratorTable& table) {
        if (table.source == found) loaded = handle;
    });
    if (loaded) return loaded;
    auto table = std::make_unique<AcceleratorTable>();
    table->source = found;
    table->entries = found->entries;
    return Tables().Add(std::move(table));
}

int TranslateAccelerator(HWND hwnd, HACCEL table, LPMSG msg) {
    const AcceleratorTable* t = Tables().Find(table);
    if (t == nullptr || msg == nullptr || !IsWindow(hwnd)) return 0;
    for (const layer::AcceleratorEntry& entry : t->entries) {
        if (!Matches(entry, *msg)) continue;
        if (CommandAvailable(hwnd, entry.command)) SendMessage(hwnd, WM_COMMAND, entry.command, MAKELPARAM(0, 1));
        return TRUE;
    }
    return 0;
}
