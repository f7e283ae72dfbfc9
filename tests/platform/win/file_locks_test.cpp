// Byte-range locks belong to the open handle: two handles in one process and two real processes
// on one byte of one file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "file_contents.h"
#include "scratch_directory.h"
#include "win/files.h"

namespace {

constexpr DWORD kByte = 6;

HFILE OpenShared(const std::string& path) { return _lopen(path.c_str(), OF_READWRITE | OF_SHARE_DENY_NONE); }

// Opens and closes descriptors of the file that have nothing to do with any lock: a plain one
// and a layer handle.
void TouchUnrelatedDescriptors(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
    _lclose(OpenShared(path));
}

// Another process that opens its own handle, tries to lock one byte, reports, and then does
// what it is told: 'u' touch unrelated descriptors, 'c' close its handle. Each command is
// answered with one byte, so the test knows it has been done.
class OtherProcess {
public:
    OtherProcess(const std::string& path, DWORD offset) {
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ == 0) {
            ::close(toChild[1]);
            ::close(fromChild[0]);
            Serve(path, offset, toChild[0], fromChild[1]);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        commands_ = toChild[1];
        answers_ = fromChild[0];
        locked_ = Answer() == 'L';
    }
    ~OtherProcess() {
        ::close(commands_);
        ::close(answers_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    OtherProcess(const OtherProcess&) = delete;
    OtherProcess& operator=(const OtherProcess&) = delete;

    bool locked() const { return locked_; }
    char Tell(char command) {
        if (::write(commands_, &command, 1) != 1) return '?';
        return Answer();
    }
    void Kill() {
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    [[noreturn]] static void Serve(const std::string& path, DWORD offset, int commands, int answers) {
        HFILE file = OpenShared(path);
        char result = LockFile(file, offset, 1) ? 'L' : 'F';
        if (::write(answers, &result, 1) != 1) _exit(1);
        char command;
        while (::read(commands, &command, 1) == 1) {
            if (command == 'u') TouchUnrelatedDescriptors(path);
            if (command == 'c') _lclose(file);
            if (::write(answers, &command, 1) != 1) break;
        }
        _exit(0);
    }
    char Answer() {
        char answer = '?';
        return ::read(answers_, &answer, 1) == 1 ? answer : '?';
    }

    pid_t pid_ = -1;
    int commands_ = -1;
    int answers_ = -1;
    bool locked_ = false;
};

class FileLocks : public testing::Test {
protected:
    void SetUp() override { WriteFileBytes(lockFile_, std::string(1024, '\0')); }

    ScratchDirectory dir_;
    std::string lockFile_ = dir_ / "lock.fil";
};

TEST_F(FileLocks, TwoHandlesInOneProcessConflict) {
    enum class Release { Unlock, Close };
    for (Release release : {Release::Unlock, Release::Close}) {
        SCOPED_TRACE(release == Release::Unlock ? "unlock" : "close");
        HFILE holder = OpenShared(lockFile_);
        HFILE other = OpenShared(lockFile_);
        ASSERT_TRUE(LockFile(holder, kByte, 1));
        EXPECT_FALSE(LockFile(other, kByte, 1));
        EXPECT_FALSE(LockFile(other, 0, 1024));
        EXPECT_TRUE(LockFile(other, kByte + 1, 1));  // the byte next to it is free
        EXPECT_FALSE(LockFile(holder, kByte, 1));    // the holder's own range is not taken twice

        TouchUnrelatedDescriptors(lockFile_);
        EXPECT_FALSE(LockFile(other, kByte, 1));

        // Unlocking must name a range this handle locked, exactly.
        EXPECT_FALSE(UnlockFile(other, kByte, 1));
        EXPECT_FALSE(UnlockFile(holder, kByte, 2));
        EXPECT_FALSE(LockFile(other, kByte, 1));

        if (release == Release::Unlock) {
            EXPECT_TRUE(UnlockFile(holder, kByte, 1));
            EXPECT_FALSE(UnlockFile(holder, kByte, 1));
        } else {
            EXPECT_EQ(_lclose(holder), 0);
        }
        EXPECT_TRUE(LockFile(other, kByte, 1));
        _lclose(other);
        _lclose(holder);
    }
}

TEST_F(FileLocks, ALockHeldByAnotherProcess) {
    enum class Release { CloseHandle, Die };
    for (Release release : {Release::CloseHandle, Release::Die}) {
        SCOPED_TRACE(release == Release::CloseHandle ? "holder closes its handle" : "holder dies");
        OtherProcess holder(lockFile_, kByte);
        ASSERT_TRUE(holder.locked());
        HFILE mine = OpenShared(lockFile_);
        EXPECT_FALSE(LockFile(mine, kByte, 1));
        EXPECT_TRUE(LockFile(mine, kByte + 1, 1));

        // Closing other descriptors of the file, in either process, keeps the lock.
        ASSERT_EQ(holder.Tell('u'), 'u');
        TouchUnrelatedDescriptors(lockFile_);
        EXPECT_FALSE(LockFile(mine, kByte, 1));

        if (release == Release::CloseHandle) {
            ASSERT_EQ(holder.Tell('c'), 'c');
        } else {
            holder.Kill();
        }
        EXPECT_TRUE(LockFile(mine, kByte, 1));
        _lclose(mine);
    }
}

TEST_F(FileLocks, AnotherProcessCannotTakeALockHeldHere) {
    HFILE mine = OpenShared(lockFile_);
    ASSERT_TRUE(LockFile(mine, kByte, 1));
    EXPECT_FALSE(OtherProcess(lockFile_, kByte).locked());
    EXPECT_TRUE(OtherProcess(lockFile_, kByte + 1).locked());
    ASSERT_TRUE(UnlockFile(mine, kByte, 1));
    EXPECT_TRUE(OtherProcess(lockFile_, kByte).locked());
    _lclose(mine);
}

TEST_F(FileLocks, RefusedRequests) {
    HFILE readOnly = _lopen(lockFile_.c_str(), OF_READ);
    EXPECT_FALSE(LockFile(readOnly, kByte, 1));
    HFILE file = OpenShared(lockFile_);
    EXPECT_FALSE(LockFile(file, kByte, 0));
    EXPECT_FALSE(UnlockFile(file, kByte, 1));
    // A range past the end of the file, up to the largest offset, can be locked.
    EXPECT_TRUE(LockFile(file, 0xFFFFFFF0u, 0x10));
    EXPECT_TRUE(UnlockFile(file, 0xFFFFFFF0u, 0x10));
    _lclose(file);
    _lclose(readOnly);
}

}  // namespace
