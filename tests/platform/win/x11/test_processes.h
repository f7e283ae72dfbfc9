// Programs the display test runs as child processes: the X server and the demonstration program,
// each ended for sure when the test is over (or when the test process dies).
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace x11test {

// Starts the program with its arguments, DISPLAY set as given (unset when empty), its stdout and
// stderr written to files (none: inherited) and in the working directory given (none: the
// test's); -1 when it cannot be started.
pid_t StartProgram(const std::vector<std::string>& argv, const std::string& display, const std::string& outPath = "",
                   const std::string& errPath = "", int keepFd = -1, const std::string& workDir = "");
// The exit code once the child ends (128 + signal), or -1 when it has not ended within timeoutMs:
// it is then killed.
int WaitForExit(pid_t pid, int timeoutMs);
// Ends a child that may still run.
void Stop(pid_t pid);

// The first file named name in a directory of PATH, or "".
std::string FindOnPath(const std::string& name);
std::string ReadFile(const std::string& path);

}  // namespace x11test
