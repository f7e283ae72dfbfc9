// Script lines of what the person does with the mouse and keyboard on controls (in a dialog, or
// in the program's main window), and box answers.
#include <cctype>
#include <utility>

#include "script/script_actions.h"
#include "win/windows.h"

namespace uiscript {
namespace {

namespace s = layer::script;

constexpr std::pair<const char*, UINT> kKeys[] = {
    {"return", VK_RETURN}, {"enter", VK_RETURN}, {"escape", VK_ESCAPE}, {"esc", VK_ESCAPE}, {"tab", VK_TAB},
    {"space", VK_SPACE},   {"back", VK_BACK},     {"delete", VK_DELETE}, {"insert", VK_INSERT}, {"home", VK_HOME},
    {"end", VK_END},       {"up", VK_UP},         {"down", VK_DOWN},     {"left", VK_LEFT},  {"right", VK_RIGHT},
    {"pageup", VK_PRIOR},  {"pagedown", VK_NEXT}};

// A named key, a letter or a digit (the key that types it), or F1 to F12.
UINT KeyNamed(const std::string& name) {
    for (const auto& [keyName, vk] : kKeys)
        if (name == keyName) return vk;
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return static_cast<UINT>(std::toupper(static_cast<unsigned char>(name[0])));
    if (name.size() >= 2 && name[0] == 'f' && name.size() <= 3 &&
        name.find_first_not_of("0123456789", 1) == std::string::npos) {
        int n = std::stoi(name.substr(1));
        if (n >= 1 && n <= 12) return VK_F1 + static_cast<UINT>(n - 1);
    }
    throw ScriptError("unknown key \"" + name + "\"");
}

// The keys held, up to the end of the line.
unsigned Modifiers(ScriptLine& line) {
    unsigned modifiers = s::kNone;
    while (!line.AtEnd()) {
        if (line.Take("shift")) modifiers |= s::kShift;
        else if (line.Take("ctrl")) modifiers |= s::kControl;
        else if (line.Take("alt")) modifiers |= s::kAlt;
        else throw ScriptError("unknown modifier \"" + line.Keyword("a modifier") + "\": shift, ctrl or alt");
    }
    return modifiers;
}

int ControlId(ScriptLine& line) { return static_cast<int>(line.Number("the control id", 0, 65535)); }

// Where a mouse line acts: "at X Y" in the control's client area, or its centre when the line
// may leave it out; then the button ("right", for the lines that press one) and the keys held.
struct MousePlace {
    bool atPoint = false;
    POINT point;
    s::Button button = s::Button::Left;
    unsigned modifiers = s::kNone;
};

enum class PointNeeded { Optional, Required };
enum class ButtonChoice { LeftOnly, LeftOrRight };

MousePlace ReadMousePlace(ScriptLine& line, const std::string& action, PointNeeded point, ButtonChoice choice) {
    MousePlace place;
    place.atPoint = line.Take("at");
    if (!place.atPoint && point == PointNeeded::Required)
        throw ScriptError(action + " needs at X Y after the control id");
    if (place.atPoint) {
        place.point.x = static_cast<int>(line.Number("the x of the point", -32768, 32767));
        place.point.y = static_cast<int>(line.Number("the y of the point", -32768, 32767));
    }
    if (choice == ButtonChoice::LeftOrRight && line.Take("right")) place.button = s::Button::Right;
    place.modifiers = Modifiers(line);
    return place;
}

// press, move and release: one half of a click, or a move, at a point of the control.
s::Action MouseStep(const std::string& action, ScriptLine& line) {
    const int id = ControlId(line);
    const bool moving = action == "move";
    const MousePlace p = ReadMousePlace(line, action, PointNeeded::Required,
                                        moving ? ButtonChoice::LeftOnly : ButtonChoice::LeftOrRight);
    if (moving) return s::MouseMove(id, p.point, p.modifiers);
    return action == "press" ? s::MouseDown(id, p.point, p.modifiers, p.button)
                             : s::MouseUp(id, p.point, p.modifiers, p.button);
}

}  // namespace

s::Action ParseDialogAction(const std::string& action, ScriptLine& line) {
    if (action == "click") {
        int id = ControlId(line);
        const MousePlace p = ReadMousePlace(line, action, PointNeeded::Optional, ButtonChoice::LeftOrRight);
        return p.atPoint ? s::ClickAt(id, p.point, p.modifiers, p.button) : s::Click(id, p.modifiers, p.button);
    }
    if (action == "doubleclick") {
        int id = ControlId(line);
        const MousePlace p = ReadMousePlace(line, action, PointNeeded::Optional, ButtonChoice::LeftOnly);
        return p.atPoint ? s::DoubleClickAt(id, p.point, p.modifiers) : s::DoubleClickControl(id, p.modifiers);
    }
    if (action == "press" || action == "move" || action == "release") return MouseStep(action, line);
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
