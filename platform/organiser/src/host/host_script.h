// Host scripts: the script language of docs/host-script.md on the organiser's frame, with the
// host's own top-level lines besides the common ones of script/script.h:
//
//   open 1 | open "Group Scheduling"      close
//   help 1003 | help "View/Inbox"         date 2025-03-14 | date shows "Fri 14 Mar 2025"
//   appointment add LABEL "Text" 2025-03-14 09:30 45 [private]
//   appointment change LABEL "Text" 2025-03-14 10:00 30 | appointment delete LABEL
//
// and "module" targets and "check status" in picture and check lines.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "script/script.h"

namespace corvan {

class OrganiserHost;

// What the host's own lines work on once the script runs.
struct HostScriptState {
    OrganiserHost* host = nullptr;
    std::map<std::string, LONG> appointments;  // the labels of the script's appointments: host ids
};

struct HostScript : uiscript::Script {
    std::shared_ptr<HostScriptState> state = std::make_shared<HostScriptState>();
};

// Parses the script text; false with "FILE:LINE: message" in error at the first bad line.
// Relative picture paths are taken from the process's working directory.
bool ParseHostScript(const std::string& text, const std::string& fileName, HostScript& script, std::string& error);
// Reads and parses the file.
bool ReadHostScript(const std::string& path, HostScript& script, std::string& error);

// Hands the script to the layer's scripted user, to run against the host.
void QueueHostScript(const HostScript& script, OrganiserHost& host);

}  // namespace corvan
