// WinExec: starts a program from a command line without a shell, and reaps it when it ends.
#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

#include "win/layer.h"
#include "win/library.h"
#include "win/paths.h"

extern char** environ;

namespace layer {
namespace {

constexpr UINT kStarted = 33;
constexpr UINT kFileNotFound = 2;
constexpr UINT kFailed = 0;

struct ExecState {
    std::vector<WinExecCall> calls;
    std::vector<pid_t> children;  // started and not yet reaped; kept across resets
};

ExecState& State() {
    static ExecState state;
    return state;
}

// Collects the children that have ended, so that none stays behind as a zombie.
void ReapEnded() {
    auto& children = State().children;
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; }),
                   children.end());
}

// Forgets the calls; children still running stay known so that they are reaped later.
const ResetPart reset{[] {
    ReapEnded();
    State().calls.clear();
}};

// Words separated by blanks; double quotes group blanks into a word and are dropped.
std::vector<std::string> SplitCommandLine(const char* commandLine) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (const char* c = commandLine; *c != '\0'; ++c) {
        if (*c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && (*c == ' ' || *c == '\t')) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += *c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

// Starts the program; the result is errno's reason when it could not be.
int Spawn(const std::vector<std::string>& words, pid_t& pid) {
    std::string program = words.front();
    bool searched = program.find_first_of("/\\") == std::string::npos;
    if (!searched) program = MapPath(program.c_str());
    std::vector<char*> argv;
    argv.push_back(program.data());
    for (std::size_t i = 1; i < words.size(); ++i) argv.push_back(const_cast<char*>(words[i].c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    std::string directory = CurrentDirectory();
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    int error = searched ? posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ)
                         : posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

UINT Start(LPCSTR commandLine, pid_t& pid) {
    std::vector<std::string> words = SplitCommandLine(commandLine != nullptr ? commandLine : "");
    if (words.empty() || words.front().empty()) return kFileNotFound;
    int error = Spawn(words, pid);
    if (error == 0) {
        State().children.push_back(pid);
        return kStarted;
    }
    pid = 0;
    return error == ENOENT || error == ENOTDIR ? kFileNotFound : kFailed;
}

}  // namespace

const std::vector<WinExecCall>& WinExecCalls() { return State().calls; }

void WaitForWinExecChildren() {
    for (pid_t pid : State().children) {
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    State().children.clear();
}

}  // namespace layer

UINT WINAPI WinExec(LPCSTR commandLine, UINT show) {
    layer::ReapEnded();
    pid_t pid = 0;
    UINT result = layer::Start(commandLine, pid);
    layer::State().calls.push_back({commandLine != nullptr ? commandLine : "", show, result, pid});
    return result;
}
