// Scripts of user actions for a program's main window, one a line (the language is described
// in docs/host-script.md). A script is parsed whole before anything runs; then its lines become
// the layer's scripted user: top-level lines are steps run one at a time when the program's
// message loop is idle, "dialog" blocks and "box" lines are expectations of the modals that come
// up, in order, with the actions taken in them. A program adds its own top-level lines through
// its dialect.
//
//   # a comment                          menu 1003 | menu "File/Exit"
//   dialog 300 "Caption" ... end         box "Text" Yes | box containing "part" OK
//   filedialog [1536] ["Caption"] ... end
//   key NAME [shift] [ctrl] [alt]        advance 1000
//   picture frame|screen|window "Caption"|control ID|dialog FILE   (and module)
//   check menu ID|"Path" enabled|grayed|checked|unchecked           (and check status "Text")
//   check frame|window "Caption"|control ID|dialog text "T"|enabled|disabled|checked|
//         unchecked|visible|hidden|list "A" "B"                      (and module)
//   in a dialog block, or at top level on the controls of the active window: click ID [at X Y]
//         [right] [MODIFIERS], doubleclick ID [at X Y], press|release ID at X Y [right], move ID
//         at X Y, type ID "Text", keys "Text", key NAME [MODIFIERS], select ID INDEX|"Text",
//         pick ID "Text", wait MS; in a dialog block also check ..., picture ...
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "script/script_line.h"
#include "win/scripted_user.h"

namespace uiscript {

// The windows the script's lines look at when they run; the program gives them when it queues
// the script.
struct ScriptWindows {
    std::function<HWND()> frame;           // the main window: "frame", and its menu bar for "menu"
    std::function<HWND()> module;          // the active module window ("module"); for module programs
    std::function<std::string()> status;   // the status bar's text ("check status"); for module programs
    std::function<HWND()> form;            // the window holding the main window's controls; for form programs
};

// What the script's actions work on once it runs.
struct ScriptContext {
    ScriptWindows windows;
    std::size_t stepsLeft = 0;  // top-level steps queued and not yet run
};
using ContextPtr = std::shared_ptr<ScriptContext>;

// A program's own top-level lines: the action for the action word, or a null perform when the
// word is not one of them. Throws ScriptError on a bad line.
using StepParser = std::function<layer::script::Action(const std::string& action, ScriptLine& line,
                                                       const ContextPtr& context, const std::string& label)>;

// What the language is for one program.
struct ScriptDialect {
    bool moduleWindows = false;  // the program shows module windows and a status bar
    StepParser steps;            // its own top-level lines, or none
};

struct Script {
    enum class Kind { Step, Dialog, Box };
    struct Entry {
        Kind kind = Kind::Step;
        int line = 0;
        layer::script::Action step;                  // Step
        bool fileDialog = false;                     // Dialog: a file dialog ("filedialog")
        int templateId = -1;                         // Dialog: the template id, or -1 (for a file
                                                     // dialog: the standard template, any)
        std::string caption;                         // Dialog: the caption, or empty
        std::string boxText;                         // Box: the text or a part of it
        bool partial = false;
        int answer = 0;                              // Box: the button pressed
        std::vector<layer::script::Action> actions;  // Dialog
    };
    std::vector<Entry> entries;
    ContextPtr context = std::make_shared<ScriptContext>();
    // Every top-level step of the queued script has run.
    bool StepsDone() const { return context->stepsLeft == 0; }
};

// Parses the script text; false with "FILE:LINE: message" in error at the first bad line.
// Relative picture paths are taken from the process's working directory.
bool ParseScript(const std::string& text, const std::string& fileName, const ScriptDialect& dialect, Script& script,
                 std::string& error);
// Reads the file whole; false with "PATH: cannot read the script" in error.
bool ReadScriptText(const std::string& path, std::string& text, std::string& error);
// Reads and parses the file.
bool ReadScript(const std::string& path, const ScriptDialect& dialect, Script& script, std::string& error);

// Hands the script to the layer's scripted user, to run against the windows.
void QueueScript(const Script& script, ScriptWindows windows);

}  // namespace uiscript
