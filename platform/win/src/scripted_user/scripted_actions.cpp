// The scripted user's actions on controls: clicks, typing, keys and mouse moves as real input.
#include "scripted_user/scripted_actions.h"

#include <strings.h>

#include "system/recorder_internal.h"
#include "win/controls.h"
#include "win/input.h"
#include "win/message_queue.h"
#include "win/layer.h"
#include "win/window.h"

namespace layer::script {
namespace {

std::string Id(int controlId) { return std::to_string(controlId); }

// Depth first below the window: the first descendant with the id.
HWND DescendantWithId(HWND parent, int controlId) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetDlgCtrlID(child) == controlId) return child;
        if (HWND found = DescendantWithId(child, controlId)) return found;
    }
    return HWND();
}

}  // namespace

HWND ControlOf(const ModalInfo& info, int controlId, std::string& failure) {
    HWND control = controlId == 0 ? info.window : GetDlgItem(info.window, controlId);
    // A control inside a pane of the window (a module window's inbox list) by the same id.
    if (!control && info.window) control = DescendantWithId(info.window, controlId);
    if (!control) failure = "there is no control " + Id(controlId);
    return control;
}

bool IsPasswordField(HWND control) {
    char className[16] = {};
    GetClassName(control, className, sizeof className);
    return strcasecmp(className, "edit") == 0 && SendMessage(control, EM_GETPASSWORDCHAR, 0, 0) != 0;
}

void PressModifiers(unsigned modifiers) {
    if (modifiers & kShift) input::KeyDown(VK_SHIFT);
    if (modifiers & kControl) input::KeyDown(VK_CONTROL);
    if (modifiers & kAlt) input::KeyDown(VK_MENU);
}

void ReleaseModifiers(unsigned modifiers) {
    if (modifiers & kAlt) input::KeyUp(VK_MENU);
    if (modifiers & kControl) input::KeyUp(VK_CONTROL);
    if (modifiers & kShift) input::KeyUp(VK_SHIFT);
}

Action Click(int controlId, unsigned modifiers, Button button) {
    return Do((button == Button::Right ? "right click " : "click ") + Id(controlId), [=](const ModalInfo& info) {
        std::string failure;
        HWND control = ControlOf(info, controlId, failure);
        if (!control) return failure;
        PressModifiers(modifiers);
        input::Click(input::CentreOf(control), button);
        ReleaseModifiers(modifiers);
        return std::string();
    });
}

Action DoubleClickControl(int controlId, unsigned modifiers) {
    return Do("double-click " + Id(controlId), [=](const ModalInfo& info) {
        std::string failure;
        HWND control = ControlOf(info, controlId, failure);
        if (!control) return failure;
        PressModifiers(modifiers);
        input::DoubleClick(input::CentreOf(control));
        ReleaseModifiers(modifiers);
        return std::string();
    });
}

Action Type(int controlId, const std::string& text) {
    Action action = Do("type " + Id(controlId) + " \"" + text + "\"", [=](const ModalInfo& info) {
        std::string failure;
        HWND control = ControlOf(info, controlId, failure);
        // What is typed into a password field stays out of the transcript.
        bool secret = IsPasswordField(control);
        record::Event("action", info.window,
                      "type " + Id(controlId) + (secret ? " (" + std::to_string(text.size()) + " characters)" : " \"" + text + "\""));
        if (!control) return failure;
        input::Click(input::CentreOf(control));
        input::PressKey(VK_HOME);
        input::KeyDown(VK_SHIFT);
        input::PressKey(VK_END);
        input::KeyUp(VK_SHIFT);
        input::Type(text);
        return std::string();
    });
    action.recordsItself = true;
    return action;
}

Action TypeKeys(const std::string& text) {
    return Do("type \"" + text + "\"", [=](const ModalInfo&) {
        input::Type(text);
        return std::string();
    });
}

Action Key(UINT virtualKey, unsigned modifiers) {
    return Do("key " + std::to_string(virtualKey), [=](const ModalInfo&) {
        PressModifiers(modifiers);
        input::PressKey(virtualKey);
        ReleaseModifiers(modifiers);
        return std::string();
    });
}

namespace {
// The mouse input `post` makes at the point of the control, with the modifier keys held.
template <typename Post>
Action MouseAt(const std::string& what, int controlId, POINT client, unsigned modifiers, Post post) {
    std::string description = what + " " + Id(controlId) + " at " + std::to_string(client.x) + "," +
                              std::to_string(client.y);
    return Do(description, [=](const ModalInfo& info) {
        std::string failure;
        HWND control = ControlOf(info, controlId, failure);
        if (!control) return failure;
        PressModifiers(modifiers);
        post(input::ClientPointOnScreen(control, client));
        ReleaseModifiers(modifiers);
        return std::string();
    });
}

std::string ButtonName(Button button) { return button == Button::Right ? "right " : ""; }
}  // namespace

Action MouseDown(int controlId, POINT client, unsigned modifiers, Button button) {
    return MouseAt(ButtonName(button) + "mouse down", controlId, client, modifiers,
                   [button](POINT p) { input::MouseDown(p, button); });
}

Action MouseMove(int controlId, POINT client, unsigned modifiers) {
    return MouseAt("mouse move", controlId, client, modifiers, [](POINT p) { input::MouseMove(p); });
}

Action MouseUp(int controlId, POINT client, unsigned modifiers, Button button) {
    return MouseAt(ButtonName(button) + "mouse up", controlId, client, modifiers,
                   [button](POINT p) { input::MouseUp(p, button); });
}

Action ClickAt(int controlId, POINT client, unsigned modifiers, Button button) {
    return MouseAt(ButtonName(button) + "click", controlId, client, modifiers,
                   [button](POINT p) { input::Click(p, button); });
}

Action DoubleClickAt(int controlId, POINT client, unsigned modifiers) {
    return MouseAt("double-click", controlId, client, modifiers, [](POINT p) { input::DoubleClick(p); });
}

Action Wait(std::uint32_t ms) {
    return Do("wait " + std::to_string(ms) + " ms", [=](const ModalInfo&) {
        if (IsVirtualClock()) AdvanceClock(ms);
        else SleepMs(ms);
        return std::string();
    });
}

Action Inspect(const std::string& description, std::function<void(HWND)> look) {
    return Do("inspect: " + description, [look = std::move(look)](const ModalInfo& info) {
        look(info.window);
        return std::string();
    });
}

Action Do(const std::string& description, std::function<std::string(const ModalInfo&)> perform) {
    return Action{description, std::move(perform)};
}

Action Answer(int buttonId) { return Click(buttonId); }

}  // namespace layer::script
