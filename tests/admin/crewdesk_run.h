// The crewdesk program run as its own process with a script, in a temporary site directory that is
// its working directory: what it printed and its exit code.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "crewdesk_scripts.h"
#include "program_run.h"
#include "site_directory.h"

namespace testsupport {

class CrewdeskRun : public testing::Test {
protected:
    // Freed memory is filled in the programs run, so that a use after free shows as a crash.
    CrewdeskRun() { setenv("MALLOC_PERTURB_", "165", 1); }
    ~CrewdeskRun() override { unsetenv("MALLOC_PERTURB_"); }

    // Runs crewdesk with the arguments in workDir (default: the site directory).
    ProgramRun Run(const std::string& name, const std::vector<std::string>& arguments,
                   const std::string& workDir = "") {
        const std::string base = File(name);
        return FinishProgram(StartProgram(CREWDESK_PROGRAM, arguments, base, workDir.empty() ? root.Site() : workDir),
                             base);
    }
    ProgramRun RunScript(const std::string& name, const std::string& script, const std::string& workDir = "") {
        std::ofstream(File(name) + ".script") << script;
        return Run(name, {"--script", File(name) + ".script"}, workDir);
    }
    std::string File(const std::string& name) const { return (root.Root() / name).string(); }

    SiteDirectory root;
};

}  // namespace testsupport
