// The administration tool, run as a program.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "file_contents.h"
#include "mail/post_office.h"
#include "mail_fixture.h"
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

TEST(PostOfficeAdmin, KeepsThePublicAndPrivateAddressLists) {
    ScratchDirectory scratch;
    std::string dir = scratch / "po";
    ASSERT_EQ(RunAdmin({dir, "add", "alice", "Alice Archer", "pw-1"}, "").status, 0);
    ASSERT_EQ(RunAdmin({dir, "add", "bob", "Bob Baker", "pw-2"}, "").status, 0);
    struct Case {
        std::vector<std::string> words;
        int status;
        std::string out;
    } cases[] = {
        {{"public"}, 0, ""},
        {{"public", "add", "bob"}, 0, ""},
        {{"public", "add", "BOB"}, 1, ""},  // once only
        {{"public", "add", "zed"}, 1, ""},
        {{"public", "add", "alice"}, 0, ""},
        {{"public"}, 0, "bob\tBob Baker\nalice\tAlice Archer\n"},
        {{"private", "alice", "add", "bob"}, 0, ""},
        {{"private", "alice"}, 0, "bob\tBob Baker\n"},
        {{"private", "bob"}, 0, ""},
        {{"private", "zed"}, 1, ""},
        {{"public", "remove", "bob"}, 0, ""},
        {{"public", "remove", "bob"}, 1, ""},
        {{"public"}, 0, "alice\tAlice Archer\n"},
        {{"public", "add"}, 2, ""},
        {{"public", "drop", "bob"}, 2, ""},
        {{"private"}, 2, ""},
        {{"private", "", "add", "bob"}, 2, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{dir};
        arguments.insert(arguments.end(), c.words.begin(), c.words.end());
        ToolRun run = RunAdmin(arguments, "");
        std::string shown;
        for (const std::string& word : c.words) shown += word + " ";
        EXPECT_EQ(run.status, c.status) << shown << run.err;
        EXPECT_EQ(run.out, c.out) << shown;
    }
    EXPECT_EQ(FileBytes(dir + "/lists/private/alice"), "bob\n");
}

// A copy in the post office's former file form: "<tag> <length>\n<bytes>\n" items.
std::string LegacyCopy(const std::string& subject, unsigned flags, const std::string& attachment) {
    std::string out = "CORVAN-MAIL 1\n";
    auto item = [&](const std::string& tag, const std::string& bytes) {
        out += tag + " " + std::to_string(bytes.size()) + "\n" + bytes + "\n";
    };
    item("subject", subject);
    item("note", "line one\r\nline two");
    item("date", "2026/12/31 09:15");
    item("flags", std::to_string(flags));
    item("originator", "0");
    item("name", "Alice Archer");
    item("address", "alice");
    item("recipient", "1");
    item("name", "Bob Baker");
    item("address", "bob");
    item("attachment", "4");
    item("file-flags", "0");
    item("shown-name", "plan.bin");
    item("data", attachment);
    item("end", "");
    return out;
}

using LegacyPostOffice = MailTest;

TEST_F(LegacyPostOffice, IsRefusedUntilConvertedAndLosesNothing) {
    const std::string bytes("\0\1\2 binary\xff", 11);
    WriteFileBytes(MailboxDir("bob") + "/000000000001", LegacyCopy("unread one", mail::kUnread, bytes));
    WriteFileBytes(MailboxDir("bob") + "/000000000002", LegacyCopy("read one", mail::kReceiptRequested, bytes));
    WriteFileBytes(MailboxDir("bob") + "/000000000003", "CORVAN-MAIL 1\nsubject 99\ncut");
    WriteFileBytes(officeDir() + "/post.lock", "3");
    MapiEntryPoints mapi = LoadMapi();
    LHANDLE session = 0;
    const std::string command = "postoffice_admin " + officeDir() + " convert";
    EXPECT_EQ(mapi.Logon(0, const_cast<LPSTR>("bob"), const_cast<LPSTR>(kBob.password), 0, 0, &session),
              MAPI_E_FAILURE);
    EXPECT_NE(FileBytes(tracePath()).value_or("").find(command), std::string::npos) << "the refusal names the command";

    ToolRun converted = RunAdmin({officeDir(), "convert"}, "");
    EXPECT_EQ(converted.status, 1) << "the damaged copy is left and reported";
    EXPECT_EQ(converted.out, "2 messages converted\n");
    EXPECT_NE(converted.err.find("left as they were"), std::string::npos) << converted.err;
    EXPECT_EQ(FileBytes(MailboxDir("bob") + "/000000000003"), "CORVAN-MAIL 1\nsubject 99\ncut");
    EXPECT_FALSE(std::filesystem::exists(MailboxDir("bob") + "/000000000001"));

    const mail::User bob{"bob", kBob.displayName};
    EXPECT_EQ(office().MessageIds(bob), (std::vector<std::string>{"000000000001", "000000000002"}));
    for (const auto& [id, subject, flags] : {std::tuple{"000000000001", "unread one", mail::kUnread},
                                             std::tuple{"000000000002", "read one", mail::kReceiptRequested}}) {
        mail::Message copy;
        ASSERT_EQ(office().Read(bob, id, copy), mail::Status::ok) << id;
        EXPECT_EQ(copy.subject, subject);
        EXPECT_EQ(copy.flags, flags);
        EXPECT_EQ(copy.note, "line one\r\nline two");
        EXPECT_EQ(copy.dateReceived, "2026/12/31 09:15");
        EXPECT_EQ(copy.originator, (mail::Recipient{mail::kOriginator, "Alice Archer", "alice"}));
        EXPECT_EQ(copy.recipients, (std::vector<mail::Recipient>{{mail::kTo, "Bob Baker", "bob"}}));
        EXPECT_EQ(copy.attachments, (std::vector<mail::Attachment>{{4, 0, "plan.bin", bytes}}));
    }

    // Once the damaged copy is moved aside the post office is served, and ids go on after it.
    std::filesystem::rename(MailboxDir("bob") + "/000000000003", scratch() / "set-aside");
    ASSERT_EQ(mapi.Logon(0, const_cast<LPSTR>("bob"), const_cast<LPSTR>(kBob.password), 0, 0, &session),
              SUCCESS_SUCCESS);
    EXPECT_EQ(mapi.Logoff(session, 0, 0, 0), SUCCESS_SUCCESS);
    mail::Message note;
    note.recipients = {{mail::kTo, "", "bob"}};
    std::string id;
    ASSERT_EQ(office().Deliver({"alice", kAlice.displayName}, note, &id), mail::Status::ok);
    EXPECT_EQ(id, "000000000004");
}

}  // namespace
