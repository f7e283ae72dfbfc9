// All-or-nothing changes: every change the engine makes to its files is one operation, under the
// directory's rollback journal (see journal_format.h). An operation holds the journal's lock for
// its whole length, so operations in one directory follow one another, and the exclusive lock of
// every file it touches, so no reader sees a file between two of its writes. Before a byte of a
// file is overwritten its old contents go to the journal, and a file's old size is kept before it
// grows. Commit marks the operation finished; an operation that fails, or whose process dies, is
// rolled back from the journal: by the operation itself, or by the next opener of a file of the
// directory, or the next operation there, before either reads anything.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "file_lock.h"
#include "journal_format.h"
#include "posix_file.h"

namespace engine {

// The directory part of a path ("." for a bare name) and the name in it.
std::string DirectoryOf(const std::string& path);
std::string NameOf(const std::string& path);

// Rolls back what a dead writer left unfinished in the file's directory, if anything; false when
// that cannot be done (the journal or a file it names refuses to be read or written).
bool RecoverDirectoryOf(const std::string& path);

// True when an operation left unfinished in the file's directory names the file. Under the file's
// shared lock no live writer is inside the file, so such an operation was cut off by its writer's
// death and waits to be rolled back.
bool CutOffIn(const std::string& path);

// The shared lock a read holds on its file. Under it no live writer is inside the file, so an
// operation left unfinished in the directory's journal that names the file was cut off by its
// writer's death: the lock is let go, that operation is rolled back, and the lock taken again.
class ReadLock {
public:
    ReadLock(int fd, const std::string& path);
    bool held() const { return lock_ && lock_->held(); }

private:
    std::optional<FileLock> lock_;
};

class Operation;
// Ends a one-step operation: commits it when the step succeeded (a commit that fails is an I/O
// error); otherwise the operation is rolled back as it goes.
int Finish(Operation& op, int result);

// What a caller knows of a file it enters: its identity, and its size once its lock is held
// (nullopt: the system is asked).
struct KnownFile {
    dev_t device;
    ino_t inode;
    std::function<std::optional<off_t>()> sizeUnderLock;
};

struct JournalFile;

class Operation {
public:
    // KeyHeader: the operation changes one key file and its last write is that file's header,
    // which then shows it whole; its mark in the journal waits for the next operation.
    enum class Ending { Mark, KeyHeader };
    // Takes the lock of the directory's journal (making the journal when it is missing) and rolls
    // back a dead writer's operation first.
    explicit Operation(const std::string& directory, Ending ending = Ending::Mark);
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;
    // An operation not committed is rolled back.
    ~Operation();

    bool ok() const { return ok_; }
    const std::string& directory() const { return directory_; }
    // This operation's number, and that of the last one begun in the directory when this one took
    // the journal's lock. Every change to a file of the directory is made by an operation that
    // writes entries first or is rolled back, so a handle whose own last operation is still the
    // last one begun knows that no file there has changed since.
    std::uint64_t Number() const { return header_.finished + 1; }
    std::uint64_t LastBegun() const { return lastBegun_; }

    // Takes the file's exclusive lock for the operation (once per file) and keeps its size.
    // The file must lie in the operation's directory.
    bool Enter(const PosixFile& file, const std::string& path, const KnownFile* known = nullptr);
    // The identity of an entered file.
    std::optional<std::pair<dev_t, ino_t>> IdentityOf(const PosixFile& file);
    // Keeps the bytes at the offset (old, when the caller has them; else they are read) before
    // the caller overwrites them; bytes at or beyond the size the file had when entered need no
    // keeping. Call before every write: it also puts what the journal holds in memory on disk.
    bool Keep(const PosixFile& file, off_t offset, std::size_t length, const void* old = nullptr);
    // Keeps the old bytes the caller has, to go to the journal with the next Keep, before the next
    // write: for bytes that the operation may overwrite last.
    bool KeepLater(const PosixFile& file, off_t offset, std::size_t length, const void* old);
    // The size of the file when it was entered (under its lock since).
    off_t SizeOf(const PosixFile& file);
    // Called when the operation is rolled back, to drop what a handle learned from its writes.
    void OnRollBack(std::function<void()> forget) { forgets_.push_back(std::move(forget)); }

    bool Commit();
    void RollBack();

private:
    struct Member {
        int fd;
        dev_t device;
        ino_t inode;
        std::string name;
        off_t size;
        std::unique_ptr<FileLock> lock;
    };
    Member* Find(int fd);
    // Adds an entry to those waiting in memory; Flush writes them to the journal.
    bool Append(std::uint32_t kind, const std::string& name, std::uint64_t offset, const void* bytes, std::size_t length);
    bool Flush();
    // Puts the old bytes among the entries waiting, unless they are kept already.
    bool KeepPending(const PosixFile& file, off_t offset, std::size_t length, const void* old);

    std::string directory_;
    Ending ending_;
    JournalFile* journalFile_ = nullptr;
    int journal_ = -1;
    // The journal's header does not yet count the last operation finished.
    bool markBehind_ = false;
    std::uint64_t lastBegun_ = 0;
    std::unique_ptr<FileLock> journalLock_;
    bool ok_ = false;
    bool open_ = false;
    JournalHeader header_{};
    off_t end_ = 0;
    std::vector<char> pending_;
    std::vector<Member> members_;
    std::set<std::tuple<std::size_t, off_t, std::size_t>> kept_;
    std::vector<std::function<void()>> forgets_;
};

}  // namespace engine
