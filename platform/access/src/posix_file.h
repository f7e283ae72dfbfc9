// An open file descriptor and the whole-buffer reads and writes the engine's files are made of.
#pragma once

#include <sys/types.h>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// A file as the system knows it. Device and inode alone do not tell a file made again in a freed
// inode from the one before it, so the file's birth time goes with them.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t bornSeconds = 0;
    std::uint32_t bornNanoseconds = 0;
    auto operator<=>(const FileIdentity&) const = default;
};

// A file's status change time: any write to the file, by any program, moves it on.
struct ChangeTime {
    std::int64_t seconds = 0;
    std::uint32_t nanoseconds = 0;
    bool operator==(const ChangeTime&) const = default;
};

// A file's size, and where the file system keeps birth times its identity and change time.
struct FileFacts {
    off_t size = 0;
    std::optional<FileIdentity> identity;
    ChangeTime changed;
};

class PosixFile {
public:
    PosixFile() = default;
    explicit PosixFile(int fd) : fd_(fd) {}
    PosixFile(PosixFile&& other) noexcept : fd_(other.Release()) {}
    PosixFile& operator=(PosixFile&& other) noexcept;
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;
    ~PosixFile();

    // Opens an existing file for reading and writing.
    static PosixFile OpenExisting(const std::string& path);

    int fd() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    int Release();

    // True only when all of size bytes were read or written at the offset.
    bool ReadAt(void* buffer, std::size_t size, off_t offset) const;
    bool WriteAt(const void* buffer, std::size_t size, off_t offset) const;
    std::optional<off_t> Size() const;
    std::optional<FileFacts> Facts() const;
    bool Truncate(off_t size) const;

private:
    int fd_ = -1;
};

// The same whole-buffer reads and writes on a bare descriptor, and its truncation.
bool ReadFully(int fd, void* buffer, std::size_t size, off_t offset);
bool WriteFully(int fd, const void* buffer, std::size_t size, off_t offset);
bool TruncateTo(int fd, off_t size);

// Makes the file at path with the given first bytes so that no other process ever sees it
// without them: the bytes go into a fresh temporary file beside it, which is then linked to the
// name; linking fails when the name exists, so a file that appeared meanwhile is never touched.
enum class CreateOutcome { Created, Exists, Failed };
CreateOutcome CreateWithContents(const std::string& path, const void* bytes, std::size_t size);

}  // namespace engine
