// Script lines that look at windows: "check" (fails with a clear message when the state does
// not hold) and "picture" (writes a PNG of a window or the screen, or of the screen with a menu open).
#include <filesystem>
#include <functional>
#include <vector>

#include "script/menu_path.h"
#include "script/script_actions.h"
#include "win/gdi_screen.h"
#include "win/windows.h"

namespace uiscript {
namespace {

namespace s = layer::script;

struct Target {
    enum class Kind { Frame, Module, Dialog, Window, Control, Screen } kind = Kind::Frame;
    std::string caption;
    int id = 0;
};

Target ParseTarget(ScriptLine& line, LinePlace place, const ScriptDialect& dialect, bool screenAllowed) {
    Target t;
    const bool modules = dialect.moduleWindows;
    std::string word = line.Keyword(modules ? "what to look at (frame, module, window, control or dialog)"
                                            : "what to look at (frame, window, control or dialog)");
    if (word == "frame") t.kind = Target::Kind::Frame;
    else if (word == "module" && modules) t.kind = Target::Kind::Module;
    else if (word == "screen" && screenAllowed) t.kind = Target::Kind::Screen;
    else if (word == "dialog" && place == LinePlace::InDialog) t.kind = Target::Kind::Dialog;
    else if (word == "dialog") throw ScriptError("dialog can be looked at only inside a dialog block");
    else if (word == "window") t.kind = Target::Kind::Window, t.caption = line.Text("the window caption");
    else if (word == "control") t.kind = Target::Kind::Control, t.id = static_cast<int>(line.Number("the control id", 0, 65535));
    else throw ScriptError("unknown window \"" + word + "\": frame, " + (modules ? "module, " : "") +
                           "window \"CAPTION\", control ID" + (place == LinePlace::InDialog ? ", dialog" : "") +
                           (screenAllowed ? " or screen" : ""));
    return t;
}

std::string TextOf(HWND window) {
    std::vector<char> text(static_cast<std::size_t>(GetWindowTextLength(window)) + 1);
    GetWindowText(window, text.data(), static_cast<int>(text.size()));
    return text.data();
}

// Depth first below the window: the first descendant the test accepts.
template <typename Test>
HWND FindBelow(HWND parent, const Test& test) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (test(child)) return child;
        if (HWND found = FindBelow(child, test)) return found;
    }
    return HWND();
}

// The first control the test accepts in a visible top-level window other than the main one.
template <typename Test>
HWND InShownPopup(HWND frame, const Test& test) {
    for (HWND top = GetTopWindow(HWND()); top; top = GetWindow(top, GW_HWNDNEXT))
        if (top != frame && IsWindowVisible(top))
            if (HWND found = FindBelow(top, test)) return found;
    return HWND();
}

// The active module window, or none when the program has no module windows.
HWND ActiveModule(const ScriptWindows& windows) { return windows.module ? windows.module() : HWND(); }

HWND Resolve(const Target& t, const ScriptContext& context, const s::ModalInfo& info, std::string& failure) {
    const ScriptWindows& windows = context.windows;
    const HWND frame = windows.frame();
    HWND found;
    switch (t.kind) {
        case Target::Kind::Frame: found = frame; break;
        case Target::Kind::Module:
            found = ActiveModule(windows);
            if (!found) failure = "no module window is active";
            return found;
        case Target::Kind::Dialog: found = info.window; break;
        case Target::Kind::Screen: return HWND();
        case Target::Kind::Window: {
            found = FindWindow(nullptr, t.caption.c_str());
            if (!found) found = FindBelow(frame, [&](HWND w) { return TextOf(w) == t.caption; });
            if (!found) failure = "no window with the caption \"" + t.caption + "\"";
            return found;
        }
        case Target::Kind::Control: {
            // In a dialog (or a file dialog) its controls; else a module program's active module
            // window, or the main window of a program without them.
            const bool inDialog = (info.kind == s::ModalKind::Dialog || info.kind == s::ModalKind::FileDialog) &&
                                  info.window && info.window != frame;
            HWND parent = inDialog ? info.window : windows.module ? windows.module() : frame;
            // At top level a pop-up the program shows over its windows (an appointment's
            // details) comes first, as it covers them.
            auto hasId = [&](HWND w) { return GetDlgCtrlID(w) == t.id; };
            if (!inDialog) found = InShownPopup(frame, hasId);
            if (!found && parent) found = FindBelow(parent, hasId);
            if (!found) failure = "no control " + std::to_string(t.id) + (parent ? "" : " (no dialog or module window)");
            return found;
        }
    }
    if (!found) failure = "the window is not there";
    return found;
}

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

std::vector<std::string> ListItems(HWND control) {
    char className[32] = "";
    GetClassName(control, className, sizeof className);
    const bool combo = std::string(className) == "combobox" || std::string(className) == "ComboBox";
    const int count = static_cast<int>(SendMessage(control, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0));
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i) {
        char text[512] = "";
        SendMessage(control, combo ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        items.emplace_back(text);
    }
    return items;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : " ") + Quote(item);
    return out.empty() ? "(empty)" : out;
}

using Property = std::function<std::string(HWND)>;

Property ParseProperty(ScriptLine& line) {
    std::string word = line.Keyword("what to check (text, enabled, disabled, checked, unchecked, visible, hidden, list)");
    if (word == "text") {
        std::string want = line.Text("the expected text");
        return [want](HWND w) {
            std::string have = TextOf(w);
            return have == want ? "" : "text is " + Quote(have) + ", expected " + Quote(want);
        };
    }
    if (word == "list") {
        std::vector<std::string> want;
        while (!line.AtEnd()) want.push_back(line.Text("a list item"));
        return [want](HWND w) {
            std::vector<std::string> have = ListItems(w);
            return have == want ? "" : "list holds " + Joined(have) + ", expected " + Joined(want);
        };
    }
    struct Flag {
        const char* name;
        bool (*test)(HWND);
    };
    static const Flag kFlags[] = {
        {"enabled", [](HWND w) { return IsWindowEnabled(w) != FALSE; }},
        {"disabled", [](HWND w) { return IsWindowEnabled(w) == FALSE; }},
        {"visible", [](HWND w) { return IsWindowVisible(w) != FALSE; }},
        {"hidden", [](HWND w) { return IsWindowVisible(w) == FALSE; }},
        {"checked", [](HWND w) { return SendMessage(w, BM_GETCHECK, 0, 0) == BST_CHECKED; }},
        {"unchecked", [](HWND w) { return SendMessage(w, BM_GETCHECK, 0, 0) != BST_CHECKED; }},
    };
    for (const Flag& f : kFlags)
        if (word == f.name) return [f](HWND w) { return f.test(w) ? "" : std::string("is not ") + f.name; };
    throw ScriptError("unknown check \"" + word + "\"");
}

s::Action CheckMenu(ScriptLine& line, const ContextPtr& context, const std::string& label) {
    const MenuCommandName name = MenuCommandName::Read(line);
    const std::string state = line.Keyword("the menu state (enabled, grayed, checked or unchecked)");
    if (state != "enabled" && state != "grayed" && state != "checked" && state != "unchecked")
        throw ScriptError("unknown menu state \"" + state + "\": enabled, grayed, checked or unchecked");
    line.End();
    return s::Do(label, [=](const s::ModalInfo&) -> std::string {
        HWND frame = context->windows.frame();
        HMENU bar = GetMenu(frame);
        UINT command = name.On(bar);
        UINT flags = command ? GetMenuState(bar, command, MF_BYCOMMAND) : static_cast<UINT>(-1);
        if (flags == static_cast<UINT>(-1)) return name.Missing();
        // As the person sees it: the menu is opened to the command, so that the program's
        // enabling rules run first. While a dialog keeps the main window disabled its bar does
        // not open, and the state is read as it stands.
        if (IsWindowEnabled(frame)) {
            std::string failure = s::SeeMenuCommand(frame, command, flags);
            if (!failure.empty()) return failure;
        }
        const bool grayed = (flags & (MF_GRAYED | MF_DISABLED)) != 0;
        const bool checked = (flags & MF_CHECKED) != 0;
        const bool holds = state == "enabled" ? !grayed : state == "grayed" ? grayed : state == "checked" ? checked : !checked;
        return holds ? "" : "menu command is not " + state;
    });
}

}  // namespace

s::Action ParseCheck(ScriptLine& line, LinePlace place, const ScriptDialect& dialect, const ContextPtr& context,
                     const std::string& label) {
    if (dialect.moduleWindows && line.Take("status")) {
        std::string want = line.Text("the expected status text");
        line.End();
        return s::Do(label, [=](const s::ModalInfo&) -> std::string {
            std::string have = context->windows.status();
            return have == want ? "" : "status text is " + Quote(have) + ", expected " + Quote(want);
        });
    }
    if (line.Take("menu")) return CheckMenu(line, context, label);
    Target target = ParseTarget(line, place, dialect, false);
    Property property = ParseProperty(line);
    line.End();
    return s::Do(label, [=](const s::ModalInfo& info) -> std::string {
        std::string failure;
        HWND window = Resolve(target, *context, info, failure);
        return window ? property(window) : failure;
    });
}

namespace {

std::string PicturePath(ScriptLine& line) {
    std::string path = line.Path("the picture file");
    line.End();
    std::error_code ec;
    return std::filesystem::absolute(path, ec).string();
}

std::string WriteScreen(const std::string& path) {
    return layer::WriteScreenPicture(path) ? "" : "cannot write the picture " + path;
}

// "picture menu ID|"PATH" FILE": the screen while the main window's menu is open at the command.
s::Action MenuPicture(ScriptLine& line, LinePlace place, const ContextPtr& context, const std::string& label) {
    if (place == LinePlace::InDialog)
        throw ScriptError("picture menu is for the main window's menu bar, which does not open in a dialog block");
    const MenuCommandName name = MenuCommandName::Read(line);
    const std::string path = PicturePath(line);
    return s::Do(label, [=](const s::ModalInfo&) -> std::string {
        HWND frame = context->windows.frame();
        const UINT command = name.On(GetMenu(frame));
        if (command == 0) return name.Missing();
        return s::WhileMenuOpenAt(frame, command, [&] { return WriteScreen(path); });
    });
}

}  // namespace

s::Action ParsePicture(ScriptLine& line, LinePlace place, const ScriptDialect& dialect, const ContextPtr& context,
                       const std::string& label) {
    if (line.Take("menu")) return MenuPicture(line, place, context, label);
    Target target = ParseTarget(line, place, dialect, true);
    const std::string path = PicturePath(line);
    return s::Do(label, [=](const s::ModalInfo& info) -> std::string {
        if (target.kind == Target::Kind::Screen) return WriteScreen(path);
        std::string failure;
        HWND window = Resolve(target, *context, info, failure);
        if (!window) return failure;
        return layer::WriteWindowPicture(window, path) ? "" : "cannot write the picture " + path;
    });
}

}  // namespace uiscript
