// Parsing a host script: comments and blank lines, dialog blocks, boxes and the action lines.
#include <fstream>
#include <sstream>

#include "host_script.h"
#include "script_actions.h"

namespace corvan {
namespace {

struct Parser {
    HostScript& script;
    std::map<std::string, bool> labels;  // appointment labels added so far
    HostScript::Entry* openDialog = nullptr;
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
        HostScript::Entry entry;
        entry.line = number;
        if (action == "dialog") {
            if (line.NextIsNumber()) entry.templateId = static_cast<int>(line.Number("the dialog template id", 0, 65535));
            if (line.NextIsQuoted()) entry.caption = line.Text("the dialog caption");
            if (entry.templateId < 0 && entry.caption.empty())
                throw ScriptError("dialog needs a template id or a caption in double quotes");
            line.End();
            entry.kind = HostScript::Kind::Dialog;
            script.entries.push_back(std::move(entry));
            openDialog = &script.entries.back();
            openDialogLine = number;
            return;
        }
        if (action == "box") {
            entry.kind = HostScript::Kind::Box;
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
        if (action == "check") return ParseCheck(line, LinePlace::TopLevel, script.context, label);
        if (action == "picture") return ParsePicture(line, LinePlace::TopLevel, script.context, label);
        layer::script::Action step = ParseHostStep(action, line, script.context, label, labels);
        if (step.perform) return step;
        if (action == "key") {  // into whatever has the focus, such as a module window's list
            step = ParseDialogAction(action, line);
            step.description = label;
            return step;
        }
        if (ParseDialogAction(action, line).perform) throw ScriptError(action + " belongs inside a dialog block");
        throw ScriptError("unknown action \"" + action + "\"");
    }

    void InDialog(const std::string& action, ScriptLine& line, const std::string& label) {
        if (action == "end") {
            line.End();
            openDialog = nullptr;
            return;
        }
        if (action == "dialog" || action == "box")
            throw ScriptError(action + " inside a dialog block: close the block with end first");
        layer::script::Action a;
        if (action == "check") a = ParseCheck(line, LinePlace::InDialog, script.context, label);
        else if (action == "picture") a = ParsePicture(line, LinePlace::InDialog, script.context, label);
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

bool ParseHostScript(const std::string& text, const std::string& fileName, HostScript& script, std::string& error) {
    script = HostScript{};
    Parser parser{script, {}, nullptr, 0};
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

bool ReadHostScript(const std::string& path, HostScript& script, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot read the script";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseHostScript(text.str(), path, script, error);
}

void QueueHostScript(const HostScript& script, OrganiserHost& host) {
    namespace s = layer::script;
    const std::shared_ptr<ScriptContext>& context = script.context;
    context->host = &host;
    for (const HostScript::Entry& e : script.entries) {
        switch (e.kind) {
            case HostScript::Kind::Step: {
                ++context->stepsLeft;
                s::Action counted = e.step;
                counted.perform = [context, perform = e.step.perform](const s::ModalInfo& info) {
                    --context->stepsLeft;
                    return perform(info);
                };
                s::Step(std::move(counted));
                break;
            }
            case HostScript::Kind::Dialog: {
                s::Expectation& x = e.templateId >= 0 ? s::ExpectDialog(e.templateId) : s::ExpectDialogCaption(e.caption);
                x.caption = e.caption;
                for (const s::Action& a : e.actions) x.Then(a);
                break;
            }
            case HostScript::Kind::Box:
                (e.partial ? s::ExpectBoxContaining(e.boxText) : s::ExpectBox(e.boxText)).Then(s::Answer(e.answer));
                break;
        }
    }
}

}  // namespace corvan
