// TrackPopupMenu: a pop-up menu as a modal loop of the scripted user.
#include "menus/menu_loop_mode.h"
#include "win/message_queue.h"
#include "win/scripted_user.h"
#include "win/window.h"

namespace {

// The items as the failure report of an unexpected menu names them.
std::string ItemTexts(HMENU menu) {
    std::string texts;
    const layer::menus::Menu* m = layer::menus::Find(menu);
    for (const layer::menus::MenuItem& item : m->items) {
        if (!texts.empty()) texts += " | ";
        texts += (item.flags & MF_SEPARATOR) ? "-" : item.text;
    }
    return texts;
}

}  // namespace

// The position, alignment and rectangle only place the menu on the screen.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int, int, int, HWND owner, LPCRECT) {
    if (!IsMenu(menu) || !IsWindow(owner)) return FALSE;
    layer::script::ModalInfo info;
    info.kind = layer::script::ModalKind::Menu;
    info.window = owner;
    info.owner = owner;
    info.text = ItemTexts(menu);
    info.flags = flags;

    layer::menus::MenuUp up(owner, menu, true);
    layer::menus::OpenMenu& open = up.menu();
    layer::script::ModalSession session{info};
    SendMessage(owner, WM_INITMENUPOPUP, menu.value(), MAKELPARAM(0, FALSE));
    while (!open.ended) {
        layer::menus::Idle(open);
        if (open.ended || !session.Idle([&open] { open.ended = true; })) break;
    }
    layer::menus::Close(open);
    return TRUE;
}
