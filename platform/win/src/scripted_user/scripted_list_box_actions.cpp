// The scripted user's actions on list boxes: picking items by clicking them.
#include "scripted_user/scripted_actions.h"
#include "win/dialogs.h"
#include "win/input.h"
#include "win/list_controls.h"
#include "win/message_queue.h"
#include "win/window.h"

namespace layer::script {
namespace {

// Scrolls the item into view as a person would with the scroll bar, and gives the screen point
// at its middle; fails for an index the list does not have.
std::string ItemPoint(HWND list, int index, POINT& point) {
    LRESULT count = SendMessage(list, LB_GETCOUNT, 0, 0);
    if (index < 0 || index >= count) return "the list has no item " + std::to_string(index);
    RECT client{};
    GetClientRect(list, &client);
    RECT item{};
    SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    if (item.top < 0 || item.bottom > client.bottom) {
        SendMessage(list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
        SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    }
    point = input::ClientPointOnScreen(list, POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2});
    return "";
}

std::string ClickItem(HWND list, int index, unsigned modifiers, bool twice) {
    POINT point;
    std::string failure = ItemPoint(list, index, point);
    if (!failure.empty()) return failure;
    PressModifiers(modifiers);
    if (twice) input::DoubleClick(point);
    else input::Click(point);
    ReleaseModifiers(modifiers);
    return "";
}

}  // namespace

Action SelectItem(int controlId, int index, unsigned modifiers) {
    return Do("select item " + std::to_string(index) + " of " + std::to_string(controlId), [=](const ModalInfo& info) {
        std::string failure;
        HWND list = ControlOf(info, controlId, failure);
        return list ? ClickItem(list, index, modifiers, false) : failure;
    });
}

Action SelectItemText(int controlId, const std::string& text, unsigned modifiers) {
    return Do("select \"" + text + "\" in " + std::to_string(controlId), [=](const ModalInfo& info) {
        std::string failure;
        HWND list = ControlOf(info, controlId, failure);
        if (!list) return failure;
        LRESULT index = SendMessage(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str()));
        if (index < 0) return "the list has no item \"" + text + "\"";
        return ClickItem(list, static_cast<int>(index), modifiers, false);
    });
}

Action DoubleClickItem(int controlId, int index) {
    return Do("double-click item " + std::to_string(index) + " of " + std::to_string(controlId), [=](const ModalInfo& info) {
        std::string failure;
        HWND list = ControlOf(info, controlId, failure);
        return list ? ClickItem(list, index, kNone, true) : failure;
    });
}

}  // namespace layer::script

namespace layer::script {
namespace {

// Runs what the last input caused, as the modal loop would between two actions.
void ProcessQueued(HWND dialog) {
    MSG msg;
    while (PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        if (!dialog || !IsDialogMessage(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
}

}  // namespace

Action DropDownPick(int controlId, const std::string& text) {
    return Do("pick \"" + text + "\" from " + std::to_string(controlId), [=](const ModalInfo& info) {
        std::string failure;
        HWND combo = ControlOf(info, controlId, failure);
        if (!combo) return failure;
        input::Click(input::CentreOf(combo));
        ProcessQueued(info.window);
        // The opened list holds the mouse until an item is picked.
        HWND list = GetCapture();
        if (!list || !SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0)) return std::string("the list did not drop down");
        LRESULT index = SendMessage(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str()));
        if (index < 0) {
            input::PressKey(VK_ESCAPE);
            return "the list has no item \"" + text + "\"";
        }
        return ClickItem(list, static_cast<int>(index), kNone, false);
    });
}

}  // namespace layer::script
