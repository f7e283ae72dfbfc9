// The lock every engine call holds on its own file for the call's duration: an open-file-description
// lock over the whole file, shared to read and exclusive to write, waiting for other holders.
#pragma once

namespace engine {

enum class LockMode { Shared, Exclusive };

class FileLock {
public:
    FileLock(int fd, LockMode mode);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    bool held() const { return held_; }

private:
    int fd_;
    bool held_ = false;
};

}  // namespace engine
