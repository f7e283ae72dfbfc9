// An open file descriptor and the whole-buffer reads and writes the engine's files are made of.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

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
