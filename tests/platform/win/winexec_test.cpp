// WinExec: programs found on PATH, started without a shell in the layer's current directory with
// their input from /dev/null; recorded, not waited for, and reaped.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "scratch_directory.h"
#include "win/layer.h"
#include "win/library.h"
#include "win/paths.h"

namespace {

namespace fs = std::filesystem;

constexpr UINT kShowNormal = 1;
constexpr UINT kShowMaximized = 3;

std::string FoundOnPath(const std::string& program) {
    std::istringstream path(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "");
    for (std::string dir; std::getline(path, dir, ':');) {
        std::string candidate = dir + "/" + program;
        if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

// A child that WinExec started has ended and waits to be reaped; it is not reaped here.
void WaitUntilEnded(pid_t pid) {
    siginfo_t info{};
    ASSERT_EQ(waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT), 0);
}

bool Reaped(pid_t pid) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == -1 && errno == ECHILD;
}

TEST(WinExec, WordsReachTheProgramLiterally) {
    ScratchDirectory scratch;
    const std::string d = scratch.path();
    struct Case {
        std::string arguments;
        std::vector<std::string> made;
        std::vector<std::string> notMade;
    };
    const Case cases[] = {
        {d + "/made", {"made"}, {}},
        {"\"" + d + "/with space\" " + d + "/plain", {"with space", "plain"}, {"with"}},
        {d + "/\"half quoted\"", {"half quoted"}, {"half"}},
        {"  " + d + "/spaced\t\t" + d + "/tabbed  ", {"spaced", "tabbed"}, {}},
        {d + "/a;b", {"a;b"}, {"a"}},
        {d + "/$HOME " + d + "/x|y " + d + "/`true` " + d + "/*", {"$HOME", "x|y", "`true`", "*"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(WinExec(("touch " + c.arguments).c_str(), kShowNormal), 33u);
        layer::WaitForWinExecChildren();
        for (const std::string& name : c.made) EXPECT_TRUE(fs::exists(scratch / name)) << name;
        for (const std::string& name : c.notMade) EXPECT_FALSE(fs::exists(scratch / name)) << name;
    }
}

TEST(WinExec, ProgramStartsInTheLayersCurrentDirectory) {
    ScratchDirectory scratch;
    ASSERT_TRUE(layer::SetCurrentDirectory(scratch.path()));
    ASSERT_NE(fs::current_path(), scratch.path());
    EXPECT_EQ(WinExec("touch relative-name", kShowNormal), 33u);
    layer::WaitForWinExecChildren();
    EXPECT_TRUE(fs::exists(scratch / "relative-name"));
    EXPECT_FALSE(fs::exists(fs::current_path() / "relative-name"));
}

TEST(WinExec, ProgramWithADirectoryIsMappedLikeAnySystemPath) {
    ScratchDirectory scratch;
    std::string touch = FoundOnPath("touch");
    ASSERT_FALSE(touch.empty());
    std::string systemPath = "C:" + touch;
    std::replace(systemPath.begin(), systemPath.end(), '/', '\\');
    std::transform(systemPath.begin(), systemPath.end(), systemPath.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    EXPECT_EQ(WinExec((systemPath + " " + scratch / "by-path").c_str(), kShowNormal), 33u) << systemPath;
    layer::WaitForWinExecChildren();
    EXPECT_TRUE(fs::exists(scratch / "by-path"));
}

TEST(WinExec, FailuresGiveWin16Codes) {
    ScratchDirectory scratch;
    { std::ofstream(scratch / "plain.txt") << "not a program\n"; }
    struct Case {
        std::string commandLine;
        UINT result;
    };
    const Case cases[] = {
        {"no-such-program-4711", 2},
        {"no-such-program-4711 with arguments", 2},
        {"", 2},
        {"   ", 2},
        {"\"\" argument", 2},
        {"/nonexistent/dir/program", 2},
        {scratch / "plain.txt", 0},
        {scratch.path(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        EXPECT_EQ(WinExec(c.commandLine.c_str(), kShowNormal), c.result);
        EXPECT_EQ(layer::WinExecCalls().back().pid, 0);
    }
    EXPECT_EQ(WinExec(nullptr, kShowNormal), 2u);
}

TEST(WinExec, CallsAreRecordedUntilReset) {
    EXPECT_EQ(WinExec("true", kShowMaximized), 33u);
    EXPECT_EQ(WinExec("msmail.exe-not-here", kShowNormal), 2u);
    const auto& calls = layer::WinExecCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].commandLine, "true");
    EXPECT_EQ(calls[0].show, kShowMaximized);
    EXPECT_EQ(calls[0].result, 33u);
    EXPECT_GT(calls[0].pid, 0);
    EXPECT_EQ(calls[1].commandLine, "msmail.exe-not-here");
    EXPECT_EQ(calls[1].show, kShowNormal);
    EXPECT_EQ(calls[1].result, 2u);
    layer::Reset();
    EXPECT_TRUE(layer::WinExecCalls().empty());
    layer::WaitForWinExecChildren();
}

TEST(WinExec, InputComesFromDevNull) {
    ScratchDirectory scratch;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const char text[] = "the test's own input\n";
    ASSERT_EQ(write(fds[1], text, sizeof text - 1), static_cast<ssize_t>(sizeof text - 1));
    close(fds[1]);
    int savedInput = dup(0);
    dup2(fds[0], 0);
    close(fds[0]);
    UINT result = WinExec(("cp /dev/stdin " + scratch / "input").c_str(), kShowNormal);
    dup2(savedInput, 0);
    close(savedInput);

    EXPECT_EQ(result, 33u);
    layer::WaitForWinExecChildren();
    ASSERT_TRUE(fs::exists(scratch / "input"));
    EXPECT_EQ(fs::file_size(scratch / "input"), 0u);
}

TEST(WinExec, DoesNotWaitAndReapsEndedChildrenOnTheNextCall) {
    ASSERT_EQ(WinExec("sleep 600", kShowNormal), 33u);
    pid_t sleeper = layer::WinExecCalls().back().pid;
    siginfo_t info{};
    ASSERT_EQ(waitid(P_PID, static_cast<id_t>(sleeper), &info, WEXITED | WNOHANG | WNOWAIT), 0);
    EXPECT_EQ(info.si_pid, 0) << "WinExec returned while its program still runs";
    kill(sleeper, SIGKILL);
    ASSERT_EQ(WinExec("true", kShowNormal), 33u);
    pid_t quick = layer::WinExecCalls().back().pid;
    WaitUntilEnded(sleeper);
    WaitUntilEnded(quick);
    EXPECT_FALSE(Reaped(sleeper));
    EXPECT_FALSE(Reaped(quick));

    ASSERT_EQ(WinExec("true", kShowNormal), 33u);
    EXPECT_TRUE(Reaped(sleeper));
    EXPECT_TRUE(Reaped(quick));
    layer::WaitForWinExecChildren();
    EXPECT_TRUE(Reaped(layer::WinExecCalls().back().pid));
}

}  // namespace
