// A post office of its own for each test, the Simple MAPI library loaded by name and bound as the
// mail services bind it, and child processes that report back.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "host/mapi.h"
#include "mail/post_office.h"
#include "scratch_directory.h"
#include "win/layer.h"
#include "win/library.h"

struct MapiEntryPoints {
    LPMAPILOGON Logon = nullptr;
    LPMAPILOGOFF Logoff = nullptr;
    LPMAPIFINDNEXT FindNext = nullptr;
    LPMAPIREADMAIL ReadMail = nullptr;
    LPMAPIFREEBUFFER FreeBuffer = nullptr;
    LPMAPIDELETEMAIL DeleteMail = nullptr;
    LPMAPIRESOLVENAME ResolveName = nullptr;
    LPMAPIADDRESS Address = nullptr;
    LPMAPISENDMAIL SendMail = nullptr;
    LPMAPISAVEMAIL SaveMail = nullptr;
};

// The users every test's post office starts with.
struct TestUser {
    const char* mailbox;
    const char* displayName;
    const char* password;
};
inline constexpr TestUser kAlice{"alice", "Alice Archer", "apple-Pie7"};
inline constexpr TestUser kBob{"bob", "Bob Baker", "b0b-s3cret"};
inline constexpr TestUser kBobby{"bobby", "Bobby Brown", "brown-Cow9"};
inline constexpr TestUser kCarol{"carol", "Carol Cole", "c4rol!"};
inline constexpr TestUser kTestUsers[] = {kAlice, kBob, kBobby, kCarol};

class MailTest : public testing::Test {
protected:
    void SetUp() override {
        office_dir_ = scratch_ / "po";
        trace_path_ = scratch_ / "trace.txt";
        std::filesystem::create_directory(scratch_ / "tmp");
        setenv("CORVAN_MAPI_POSTOFFICE", office_dir_.c_str(), 1);
        setenv("CORVAN_MAPI_TRACE", trace_path_.c_str(), 1);
        setenv("TMPDIR", (scratch_ / "tmp").c_str(), 1);
        for (const TestUser& user : kTestUsers) {
            ASSERT_EQ(office().AddUser(user.mailbox, user.displayName, user.password), mail::Status::ok);
        }
    }
    void TearDown() override {
        unsetenv("CORVAN_MAPI_POSTOFFICE");
        unsetenv("CORVAN_MAPI_TRACE");
        unsetenv("TMPDIR");
    }

    mail::PostOffice& office() { return office_; }
    const std::string& officeDir() const { return office_dir_; }
    const std::string& tracePath() const { return trace_path_; }
    const ScratchDirectory& scratch() const { return scratch_; }
    std::string MailboxDir(const char* mailbox) const { return office_dir_ + "/mailboxes/" + mailbox; }
    // The file of the user's copy of a message in the mailbox's Maildir (new/ or cur/); empty
    // when there is none.
    std::string MessageFile(const char* mailbox, const std::string& id) const {
        for (const char* dir : {"/new", "/cur"}) {
            for (const auto& entry : std::filesystem::directory_iterator(MailboxDir(mailbox) + dir)) {
                if (entry.path().filename().string().rfind(id + ".", 0) == 0) return entry.path();
            }
        }
        return {};
    }
    // Where reads put the user's attachment copies (TMPDIR is the test's own).
    std::string CopiesDir(const char* mailbox) const {
        return scratch_ / ("tmp/corvan-" + std::to_string(geteuid()) + "/mapi-" + mailbox);
    }

    // The library as the mail services load it: "MAPI.DLL" from the library directory.
    MapiEntryPoints LoadMapi() {
        std::string program = std::filesystem::canonical("/proc/self/exe").string();
        layer::SetLibraryDirectory(
            std::filesystem::canonical(std::filesystem::path(program).parent_path() / "../lib").string());
        HINSTANCE library = LoadLibrary("MAPI.DLL");
        EXPECT_LT(HINSTANCE_ERROR, library) << "MAPI.DLL did not load";
        MapiEntryPoints mapi;
        Bind(library, "MAPILogon", mapi.Logon);
        Bind(library, "MAPILogoff", mapi.Logoff);
        Bind(library, "MAPIFindNext", mapi.FindNext);
        Bind(library, "MAPIReadMail", mapi.ReadMail);
        Bind(library, "MAPIFreeBuffer", mapi.FreeBuffer);
        Bind(library, "MAPIDeleteMail", mapi.DeleteMail);
        Bind(library, "MAPIResolveName", mapi.ResolveName);
        Bind(library, "MAPIAddress", mapi.Address);
        Bind(library, "MAPISendMail", mapi.SendMail);
        Bind(library, "MAPISaveMail", mapi.SaveMail);
        return mapi;
    }

    // A session of the user, or 0 (with a test failure) when the log-on fails.
    static LHANDLE LogOn(const MapiEntryPoints& mapi, const TestUser& user) {
        LHANDLE session = 0;
        ULONG result = mapi.Logon(0, const_cast<LPSTR>(user.mailbox), const_cast<LPSTR>(user.password), 0, 0, &session);
        EXPECT_EQ(result, SUCCESS_SUCCESS) << "log-on of " << user.mailbox;
        return session;
    }

private:
    template <class Proc>
    static void Bind(HINSTANCE library, const char* name, Proc& proc) {
        proc = reinterpret_cast<Proc>(GetProcAddress(library, name));
        EXPECT_NE(proc, nullptr) << name;
    }

    ScratchDirectory scratch_;
    std::string office_dir_;
    std::string trace_path_;
    mail::PostOffice office_{scratch_ / "po"};
};

// Runs work in a child process; the child's failure text ("" for none) comes back to the parent.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<std::string()>& work) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            std::string failure = work();
            std::size_t done = 0;
            while (done < failure.size()) {
                ssize_t n = ::write(fds[1], failure.data() + done, failure.size() - done);
                if (n <= 0) break;
                done += static_cast<std::size_t>(n);
            }
            _exit(failure.empty() ? 0 : 1);
        }
        ::close(fds[1]);
        read_fd_ = fds[0];
    }
    // Waits for the child; its failure text, or a text saying it ended badly.
    std::string Wait() {
        if (pid_ <= 0) return "fork failed";
        std::string failure;
        char chunk[512];
        ssize_t n;
        while ((n = ::read(read_fd_, chunk, sizeof chunk)) > 0) failure.append(chunk, static_cast<std::size_t>(n));
        ::close(read_fd_);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
        if (!WIFEXITED(status)) return "child ended by signal " + std::to_string(WTERMSIG(status)) + " " + failure;
        if (WEXITSTATUS(status) != 0 && failure.empty()) return "child exit status " + std::to_string(WEXITSTATUS(status));
        return failure;
    }
    ~ChildProcess() {
        if (pid_ > 0) Wait();
    }

private:
    pid_t pid_ = 0;
    int read_fd_ = -1;
};

// Failures collected in a child process, where test assertions would not reach the parent.
class Checks {
public:
    template <class A, class B>
    void Equal(const A& actual, const B& expected, const std::string& what) {
        if (actual == expected) return;
        std::ostringstream text;
        text << what << ": got " << actual << ", expected " << expected << "\n";
        failures_ += text.str();
    }
    void True(bool condition, const std::string& what) {
        if (!condition) failures_ += what + "\n";
    }
    const std::string& failures() const { return failures_; }

private:
    std::string failures_;
};
