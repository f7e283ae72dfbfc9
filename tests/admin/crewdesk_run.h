// The crewdesk program run as its own process with a script, in a temporary site directory that is
// its working directory: what it printed and its exit code.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "program_run.h"
#include "site_directory.h"

namespace testsupport {

// File New, with the administrator password "crewdesk", in the directory the chooser shows after
// the chooser lines (none: the directory crewdesk starts in).
inline std::string FileNewScript(const std::string& chooserLines = "") {
    return "menu \"File/New...\"\n"
           "filedialog 1536 \"Create Group Files\"\n" +
           chooserLines +
           "  click 1\n"
           "end\n"
           "dialog 122 \"Create Administrator Password\"\n"
           "  type 1033 \"crewdesk\"\n"
           "  type 1104 \"crewdesk\"\n"
           "  click 1\n"
           "end\n";
}

// File Open of the directory the chooser shows, with the password File New gave it.
inline constexpr char kFileOpenScript[] =
    "menu \"File/Open...\"\n"
    "filedialog 1536 \"Open Group Files\"\n"
    "  click 1\n"
    "end\n"
    "dialog 106 \"Administrator Password\"\n"
    "  type 1006 \"crewdesk\"\n"
    "  click 1\n"
    "end\n";

// Adds a workgroup through its dialog.
inline std::string AddWorkgroupScript(const std::string& name) {
    return "menu \"Workgroup/Add...\"\ndialog 121\n  type 1000 \"" + name + "\"\n  click 1\nend\n";
}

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
