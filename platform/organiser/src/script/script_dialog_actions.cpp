// Script lines inside a dialog block: what the person does in the dialog, and box answers.
#include <utility>

#include "script_actions.h"
#include "win/windows.h"

namespace uiscript {
namespace {

namespace s = layer::script;

constexpr std::pair<const char*, UINT> kKeys[] = {
    {"return", VK_RETURN}, {"enter", VK_RETURN}, {"escape", VK_ESCAPE}, {"esc", VK_ESCAPE}, {"tab", VK_TAB},
    {"space", VK_SPACE},   {"back", VK_BACK},     {"delete", VK_DELETE}, {"insert", VK_INSERT}, {"home", VK_HOME},
    {"end", VK_END},       {"up", VK_UP},         {"down", VK_DOWN},     {"left", VK_LEFT},  {"right", VK_RIGHT},
    {"pageup", VK_PRIOR},  {"pagedown", VK_NEXT}};

UINT KeyNamed(const std::string& name) {
    for (const auto& [keyName, vk] : kKeys)
        if (name == keyName) return vk;
    if (name.size() >= 2 && name[0] == 'f' && name.find_first_not_of("0123456789", 1) == std::string::npos) {
        int n = std::stoi(name.substr(1));
        if (n >= 1 && n <= 12) return VK_F1 + static_cast<UINT>(n - 1);
    }
    throw ScriptError("unknown key \"" + name + "\"");
}

unsigned Modifiers(ScriptLine& line) {
    unsigned modifiers = s::kNone;
    while (!line.AtEnd()) {
        if (line.Take("shift")) modifiers |= s::kShift;
        else if (line.Take("ctrl")) modifiers |= s::kControl;
        else throw ScriptError("unknown modifier \"" + line.Keyword("a modifier") + "\": shift or ctrl");
    }
    return modifiers;
}

int ControlId(ScriptLine& line) { return static_cast<int>(line.Number("the control id", 0, 65535)); }

}  // namespace

s::Action ParseDialogAction(const std::string& action, ScriptLine& line) {
    if (action == "click") {
        int id = ControlId(line);
        return s::Click(id, Modifiers(line));
    }
    if (action == "doubleclick") {
        int id = ControlId(line);
        line.End();
        return s::DoubleClickControl(id);
    }
    if (action == "type") {
        int id = ControlId(line);
        std::string text = line.Text("the text to type");
        line.End();
        return s::Type(id, text);
    }
    if (action == "keys") {
        std::string text = line.Text("the text to type");
        line.End();
        return s::TypeKeys(text);
    }
    if (action == "key") {
        UINT vk = KeyNamed(line.Keyword("the key name"));
        return s::Key(vk, Modifiers(line));
    }
    if (action == "select") {
        int id = ControlId(line);
        if (line.NextIsQuoted()) {
            std::string text = line.Text("the item text");
            return s::SelectItemText(id, text, Modifiers(line));
        }
        int index = static_cast<int>(line.Number("the item index", 0, 32767));
        return s::SelectItem(id, index, Modifiers(line));
    }
    if (action == "pick") {
        int id = ControlId(line);
        std::string text = line.Text("the item text");
        line.End();
        return s::DropDownPick(id, text);
    }
    if (action == "wait") {
        auto ms = static_cast<std::uint32_t>(line.Number("the milliseconds", 0, 86400000));
        line.End();
        return s::Wait(ms);
    }
    return {};
}

int ParseAnswer(ScriptLine& line) {
    static constexpr std::pair<const char*, int> kAnswers[] = {{"ok", IDOK},         {"cancel", IDCANCEL},
                                                              {"abort", IDABORT},   {"retry", IDRETRY},
                                                              {"ignore", IDIGNORE}, {"yes", IDYES},
                                                              {"no", IDNO}};
    std::string name = line.Keyword("the answer (OK, Cancel, Yes, No, Abort, Retry or Ignore)");
    for (const auto& [answerName, id] : kAnswers)
        if (name == answerName) return id;
    throw ScriptError("unknown answer \"" + name + "\": OK, Cancel, Yes, No, Abort, Retry or Ignore");
}

}  // namespace uiscript
