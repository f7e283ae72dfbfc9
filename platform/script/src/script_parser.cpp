// Parsing a script: comments and blank lines, dialog blocks, boxes and the action lines.
#include <fstream>
#include <sstream>
#include <utility>

#include "script/script.h"
#include "script/script_actions.h"

namespace uiscript {
namespace {

struct Parser {
    const ScriptDialect& dialect;
    Script& script;
    Script::Entry* openDialog = nullptr;
    int openDialogLine = 0;

    void Line(int number, const std::string& text) {
        ScriptLine line(SplitScriptLine(text));
        if (line.AtEnd()) return;
        const std::string label = "line " + std::to_string(number) + ": " + Trimmed(text);
        const std::string action = line.Keyword("an action");
        if (openDialog != nullptr) {
            InDialog(action, line, label);
            return;
        }
        Script::Entry entry;
        entry.line = number;
        if (action == "dialog" || action == "filedialog") {
            entry.fileDialog = action == "filedialog";
            if (line.NextIsNumber()) entry.templateId = static_cast<int>(line.Number("the dialog template id", 0, 65535));
            if (line.NextIsQuoted()) entry.caption = line.Text("the dialog caption");
            if (entry.templateId < 0 && entry.caption.empty() && !entry.fileDialog)
                throw ScriptError("dialog needs a template id or a caption in double quotes");
            line.End();
            entry.kind = Script::Kind::Dialog;
            script.entries.push_back(std::move(entry));
            openDialog = &script.entries.back();
            openDialogLine = number;
            return;
        }
        if (action == "box") {
            entry.kind = Script::Kind::Box;
            entry.partial = line.Take("containing");
            entry.boxText = line.Text("the box text");
            entry.answer = ParseAnswer(line);
            line.End();
            script.entries.push_back(std::move(entry));
            return;
        }
        if (action == "end") throw ScriptError("end without a dialog");
        entry.step = TopLevel(action, line, label);
        script.entries.push_back(std::move(entry));
    }

    layer::script::Action TopLevel(const std::string& action, ScriptLine& line, const std::string& label) {
        if (action == "check") return ParseCheck(line, LinePlace::TopLevel, dialect, script.context, label);
        if (action == "picture") return ParsePicture(line, LinePlace::TopLevel, dialect, script.context, label);
        if (action == "menu") return ParseMenuStep(line, MenuUse::Choose, script.context, label);
        if (action == "advance") return ParseAdvanceStep(line, label);
        layer::script::Action step;
        if (dialect.steps) step = dialect.steps(action, line, script.context, label);
        if (step.perform) return step;
        step = ParseDialogAction(action, line);
        if (!step.perform) throw ScriptError("unknown action \"" + action + "\"");
        // Keys go to whatever has the focus, such as a module window's list; the other actions
        // to the controls of the program's active window.
        if (action == "key" || action == "keys" || action == "wait") {
            step.description = label;
            return step;
        }
        return OnActiveWindowStep(std::move(step), script.context, label);
    }

    void InDialog(const std::string& action, ScriptLine& line, const std::string& label) {
        if (action == "end") {
            line.End();
            openDialog = nullptr;
            return;
        }
        if (action == "dialog" || action == "filedialog" || action == "box")
            throw ScriptError(action + " inside a dialog block: close the block with end first");
        layer::script::Action a;
        if (action == "check") a = ParseCheck(line, LinePlace::InDialog, dialect, script.context, label);
        else if (action == "picture") a = ParsePicture(line, LinePlace::InDialog, dialect, script.context, label);
        else a = ParseDialogAction(action, line);
        if (!a.perform) throw ScriptError("unknown action \"" + action + "\" in a dialog block");
        openDialog->actions.push_back(std::move(a));
    }

    static std::string Trimmed(const std::string& text) {
        std::size_t first = text.find_first_not_of(" \t");
        std::size_t last = text.find_last_not_of(" \t\r");
        return first == std::string::npos ? "" : text.substr(first, last - first + 1);
    }
};

bool IsComment(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t\r");
    return first == std::string::npos || text[first] == '#';
}

}  // namespace

bool ParseScript(const std::string& text, const std::string& fileName, const ScriptDialect& dialect, Script& script,
                 std::string& error) {
    script.entries.clear();
    script.context = std::make_shared<ScriptContext>();
    Parser parser{dialect, script, nullptr, 0};
    std::istringstream in(text);
    std::string lineText;
    int number = 0;
    try {
        while (std::getline(in, lineText)) {
            ++number;
            if (!lineText.empty() && lineText.back() == '\r') lineText.pop_back();
            if (!IsComment(lineText)) parser.Line(number, lineText);
        }
    } catch (const ScriptError& e) {
        error = fileName + ":" + std::to_string(number) + ": " + e.what();
        return false;
    }
    if (parser.openDialog != nullptr) {
        error = fileName + ":" + std::to_string(parser.openDialogLine) + ": dialog block not closed by end";
        return false;
    }
    return true;
}

bool ReadScriptText(const std::string& path, std::string& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot read the script";
        return false;
    }
    std::ostringstream whole;
    whole << in.rdbuf();
    text = whole.str();
    return true;
}

bool ReadScript(const std::string& path, const ScriptDialect& dialect, Script& script, std::string& error) {
    std::string text;
    return ReadScriptText(path, text, error) && ParseScript(text, path, dialect, script, error);
}

void QueueScript(const Script& script, ScriptWindows windows) {
    namespace s = layer::script;
    const ContextPtr& context = script.context;
    context->windows = std::move(windows);
    for (const Script::Entry& e : script.entries) {
        switch (e.kind) {
            case Script::Kind::Step: {
                ++context->stepsLeft;
                s::Action counted = e.step;
                counted.perform = [context, perform = e.step.perform](const s::ModalInfo& info) {
                    --context->stepsLeft;
                    return perform(info);
                };
                s::Step(std::move(counted));
                break;
            }
            case Script::Kind::Dialog: {
                s::Expectation& x = e.fileDialog        ? s::ExpectFileDialog(e.templateId)
                                    : e.templateId >= 0 ? s::ExpectDialog(e.templateId)
                                                        : s::ExpectDialogCaption(e.caption);
                x.caption = e.caption;
                for (const s::Action& a : e.actions) x.Then(a);
                break;
            }
            case Script::Kind::Box:
                (e.partial ? s::ExpectBoxContaining(e.boxText) : s::ExpectBox(e.boxText)).Then(s::Answer(e.answer));
                break;
        }
    }
}

}  // namespace uiscript
