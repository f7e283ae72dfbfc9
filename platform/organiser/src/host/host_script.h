// Host scripts: a session of user actions for the organiser, one a line (the language is
// described in docs/host-script.md). A script is parsed whole before anything runs; then its
// lines become the layer's scripted user: top-level lines are steps run one at a time when the
// host's message loop is idle, "dialog" blocks and "box" lines are expectations of the modals
// that come up, in order, with the actions taken in them.
//
//   # a comment                          open 1 | open "Group Scheduling"      close
//   menu 1003 | menu "File/Exit"         help 1003 | help "View/Inbox"
//   dialog 300 "Caption" ... end         box "Text" Yes | box containing "part" OK
//   date 2025-03-14                      advance 1000
//   appointment add LABEL "Text" 2025-03-14 09:30 45 [private]
//   appointment change LABEL "Text" 2025-03-14 10:00 30 | appointment delete LABEL
//   picture frame|module|screen|window "Caption"|control ID|dialog FILE
//   check status "Text" | check menu ID|"Path" enabled|grayed|checked|unchecked
//   check frame|module|window "Caption"|control ID|dialog text "T"|enabled|disabled|checked|
//         unchecked|visible|hidden|list "A" "B"
//   in a dialog block: click ID, doubleclick ID, type ID "Text", keys "Text", key NAME [shift]
//         [ctrl], select ID INDEX|"Text", pick ID "Text", wait MS, check ..., picture ...
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "win/scripted_user.h"

namespace corvan {

class OrganiserHost;

// What the script's actions work on once it runs.
struct ScriptContext {
    OrganiserHost* host = nullptr;
    std::map<std::string, LONG> appointments;  // the labels of the script's appointments: host ids
    std::size_t stepsLeft = 0;                 // top-level steps queued and not yet run
};

struct HostScript {
    enum class Kind { Step, Dialog, Box };
    struct Entry {
        Kind kind = Kind::Step;
        int line = 0;
        layer::script::Action step;                  // Step
        int templateId = -1;                         // Dialog: the template id, or -1
        std::string caption;                         // Dialog: the caption, or empty
        std::string boxText;                         // Box: the text or a part of it
        bool partial = false;
        int answer = 0;                              // Box: the button pressed
        std::vector<layer::script::Action> actions;  // Dialog
    };
    std::vector<Entry> entries;
    std::shared_ptr<ScriptContext> context = std::make_shared<ScriptContext>();
    // Every top-level step of the queued script has run.
    bool StepsDone() const { return context->stepsLeft == 0; }
};

// Parses the script text; false with "FILE:LINE: message" in error at the first bad line.
// Relative picture paths are taken from the process's working directory.
bool ParseHostScript(const std::string& text, const std::string& fileName, HostScript& script, std::string& error);
// Reads and parses the file.
bool ReadHostScript(const std::string& path, HostScript& script, std::string& error);

// Hands the script to the layer's scripted user, to run against the host.
void QueueHostScript(const HostScript& script, OrganiserHost& host);

}  // namespace corvan
