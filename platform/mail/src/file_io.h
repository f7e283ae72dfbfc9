// File helpers of the post office: whole-file reads, its directories, the post-office lock.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mail {

// The file's bytes; nullopt when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path);
// Makes the directory with the mode when missing; false when it cannot be made.
bool MakeDirectory(const std::string& path, unsigned mode);
// Makes the directory with mode 0700 when missing, and takes group and other access away from an
// existing one of the user's own; false when it cannot be made or is no directory.
bool MakePrivateDirectory(const std::string& path);

// An exclusive open-file-description lock on a whole file, held while the object lives; waits
// for other holders. The file holds one decimal number, which the holder may read and replace.
class LockedCounter {
public:
    explicit LockedCounter(const std::string& path);
    ~LockedCounter();
    LockedCounter(const LockedCounter&) = delete;
    LockedCounter& operator=(const LockedCounter&) = delete;

    bool held() const { return fd_ >= 0; }
    // The number kept; 0 for an empty file; nullopt when the file does not hold a number.
    std::optional<unsigned long long> Read() const;
    bool Write(unsigned long long value);

private:
    int fd_ = -1;
};

}  // namespace mail
