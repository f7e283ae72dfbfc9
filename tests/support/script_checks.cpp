#include "script_checks.h"

#include "win/scripted_user.h"

namespace testsupport {

std::string ScriptProblems() {
    std::string out;
    for (const std::string& f : layer::script::Failures()) out += f + "\n";
    for (const std::string& u : layer::script::Unused()) out += u + "\n";
    return out;
}

}  // namespace testsupport
