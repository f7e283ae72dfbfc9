// Top-level script lines that act on the main window: its menu commands, the controls of the
// active window, and the clock.
#include <utility>

#include "script/menu_path.h"
#include "script/script_actions.h"
#include "win/windows.h"

namespace uiscript {

namespace s = layer::script;

s::Action ParseMenuStep(ScriptLine& line, MenuUse use, const ContextPtr& context, const std::string& label) {
    const MenuCommandName name = MenuCommandName::Read(line);
    line.End();
    return s::Do(label, [=](const s::ModalInfo& info) -> std::string {
        HWND frame = context->windows.frame();
        UINT command = name.On(GetMenu(frame));
        if (command == 0) return name.Missing();
        s::ModalInfo onFrame = info;
        onFrame.window = frame;
        return (use == MenuUse::Help ? s::MenuItemHelp(command) : s::PickMenuItem(command)).perform(onFrame);
    });
}

s::Action ParseAdvanceStep(ScriptLine& line, const std::string& label) {
    const auto ms = static_cast<std::uint32_t>(line.Number("the milliseconds", 0, 86400000));
    line.End();
    return s::Do(label, [=](const s::ModalInfo&) -> std::string {
        if (layer::IsVirtualClock()) {
            layer::AdvanceClock(ms);
            return "";
        }
        // On real time the program goes on for that long, its timers and messages handled.
        const DWORD start = GetTickCount();
        MSG msg;
        while (GetTickCount() - start < ms) {
            while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
                if (msg.message == WM_QUIT) {
                    PostQuitMessage(static_cast<int>(msg.wParam));
                    return "";
                }
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
            Sleep(10);
        }
        return "";
    });
}

s::Action OnActiveWindowStep(s::Action action, const ContextPtr& context, const std::string& label) {
    return s::Do(label, [context, perform = std::move(action.perform)](const s::ModalInfo& info) -> std::string {
        const ScriptWindows& windows = context->windows;
        s::ModalInfo onWindow = info;
        onWindow.window = windows.form ? windows.form() : windows.module ? windows.module() : HWND();
        if (!onWindow.window) return windows.form ? "the main window has no form" : "no module window is active";
        return perform(onWindow);
    });
}

}  // namespace uiscript
