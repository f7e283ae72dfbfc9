// The script line that drags one of the user's records onto the active module window:
//
//   drag appointment LABEL|"TEXT" onto ID [at X Y]
//   drag task "TEXT" YYYY-MM-DD PRIORITY [MINUTES] [note "TEXT"] onto ID [at X Y]
//   drag mastertask "TEXT" YYYY-MM-DD [note "TEXT"] onto ID [at X Y]
//
// The drop lands on the control ID of the active module window, in its centre or at the point
// of its client area; an appointment is one the script added under LABEL or the first of the
// host's current day with the description TEXT, a task or a master task
// is made for the drag, its note kept in the host's notes file while it is dragged.
#pragma once

#include <map>
#include <string>

#include "host_script.h"
#include "script/script_line.h"
#include "win/scripted_user.h"

namespace corvan {

layer::script::Action DragStep(uiscript::ScriptLine& line, const std::shared_ptr<HostScriptState>& context,
                               const std::string& label, const std::map<std::string, bool>& labels);

}  // namespace corvan
