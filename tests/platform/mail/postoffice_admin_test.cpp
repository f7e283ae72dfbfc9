// The administration tool, run as a program.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "file_contents.h"
#include "mail/post_office.h"
#include "scratch_directory.h"

namespace {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string AdminProgram() {
    return (std::filesystem::canonical("/proc/self/exe").parent_path() / "postoffice_admin").string();
}

// Runs the tool with the arguments and the given standard input.
ToolRun RunAdmin(const std::vector<std::string>& arguments, const std::string& input) {
    ScratchDirectory io;
    WriteFileBytes(io / "in", input);
    pid_t pid = fork();
    if (pid == 0) {
        if (!freopen((io / "in").c_str(), "r", stdin) || !freopen((io / "out").c_str(), "w", stdout) ||
            !freopen((io / "err").c_str(), "w", stderr)) {
            _exit(127);
        }
        std::string program = AdminProgram();
        std::vector<char*> argv{program.data()};
        std::vector<std::string> copies = arguments;
        for (std::string& argument : copies) argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    ToolRun run;
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = FileBytes(io / "out").value_or("");
    run.err = FileBytes(io / "err").value_or("");
    return run;
}

TEST(PostOfficeAdmin, AddsUsersAndListsThem) {
    ScratchDirectory scratch;
    std::string dir = scratch / "po";
    ToolRun added = RunAdmin({dir, "add", "Alice", "Alice Archer"}, "from-stdin-9\n");
    EXPECT_EQ(added.status, 0) << added.err;
    EXPECT_EQ(added.out + added.err, "");  // nothing of the password is shown
    ToolRun second = RunAdmin({dir, "add", "bob", "Bob Baker", "given-Arg-1"}, "");
    EXPECT_EQ(second.status, 0) << second.err;

    mail::PostOffice office(dir);
    EXPECT_TRUE(office.CheckLogon("alice", "from-stdin-9").has_value());
    EXPECT_TRUE(office.CheckLogon("bob", "given-Arg-1").has_value());
    EXPECT_FALSE(office.CheckLogon("alice", "from-stdin-9\n").has_value());
    std::string users = *FileBytes(dir + "/users");
    EXPECT_EQ(users.find("from-stdin-9"), std::string::npos);
    EXPECT_EQ(users.find("given-Arg-1"), std::string::npos);

    ToolRun list = RunAdmin({dir, "list"}, "");
    EXPECT_EQ(list.status, 0);
    EXPECT_EQ(list.out, "alice\tAlice Archer\nbob\tBob Baker\n");
}

TEST(PostOfficeAdmin, RefusalsAndMistakesHaveTheirExitStatus) {
    ScratchDirectory scratch;
    std::string dir = scratch / "po";
    ASSERT_EQ(RunAdmin({dir, "add", "alice", "Alice"}, "pw\n").status, 0);
    struct Case {
        std::vector<std::string> arguments;
        std::string input;
        int status;
    } cases[] = {
        {{dir, "add", "alice", "Alice Again"}, "pw\n", 1},  // taken
        {{dir, "add", "bad name", "Bad"}, "pw\n", 1},
        {{dir, "add", "carol", "Carol"}, "", 1},            // no password to read
        {{dir, "list", "extra"}, "", 2},
        {{dir, "remove", "alice"}, "", 2},
        {{dir}, "", 2},
        {{scratch / "nowhere", "list"}, "", 1},
    };
    for (const Case& c : cases) {
        ToolRun run = RunAdmin(c.arguments, c.input);
        EXPECT_EQ(run.status, c.status) << c.arguments.size() << " " << c.arguments.back();
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(RunAdmin({dir, "list"}, "").out, "alice\tAlice\n");
}

}  // namespace
