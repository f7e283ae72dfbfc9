// Running one of the system's programs as its own process: its standard output and error go to
// BASE.out and BASE.err, and the run is read back with its exit code.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"

namespace testsupport {

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Starts the program with the arguments, in workDir when it is not empty; the caller waits.
inline pid_t StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& base, const std::string& workDir = "") {
    return Spawn([=] {
        int out = open((base + ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = open((base + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        dup2(err, 2);
        if (!workDir.empty() && chdir(workDir.c_str()) != 0) _exit(126);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
        return 127;
    });
}

inline ProgramRun FinishProgram(pid_t pid, const std::string& base) {
    ProgramRun run;
    run.exitCode = ExitCodeOf(pid);
    run.out = FileText(base + ".out");
    run.err = FileText(base + ".err");
    return run;
}

}  // namespace testsupport
