// Another process that holds bytes of the site's lock.fil until told to let go.
#pragma once

#include <csignal>

#include "groupsched/data/filelayer/lock_file.h"
#include "site_directory.h"

namespace testsupport {

class ByteHolder {
public:
    // Holds length bytes from offset of directory + name through a handle of its own; the
    // constructor returns once they are held (Held() tells whether that worked).
    ByteHolder(const std::string& directory, LONG offset, LONG length = 1, const char* name = "lock.fil") {
        child_ = RunChild([&] {
            std::string path = directory + name;
            HFILE file = _lopen(path.c_str(), OF_READWRITE | OF_SHARE_DENY_NONE);
            if (file == HFILE_ERROR) {
                OFSTRUCT openInfo{};
                file = OpenLockFile(directory.c_str(), &openInfo);
            }
            if (LockRange(file, FALSE, offset, length) != 0) {
                ready_.Raise(0);
                return 1;
            }
            ready_.Raise(1);
            release_.Await();
            return 0;
        });
        held_ = ready_.Await() == 1;
    }
    ~ByteHolder() { Release(); }
    ByteHolder(const ByteHolder&) = delete;
    ByteHolder& operator=(const ByteHolder&) = delete;

    bool Held() const { return held_; }
    // Lets go and waits for the process to end; true when it ended cleanly.
    bool Release() {
        if (child_ <= 0) return true;
        release_.Raise();
        bool clean = WaitForChild(child_) == 0;
        child_ = 0;
        return clean;
    }
    // Ends the process with SIGKILL while it holds the bytes.
    void Kill() {
        if (child_ <= 0) return;
        ::kill(child_, SIGKILL);
        WaitForChild(child_);
        child_ = 0;
    }

private:
    Signal ready_;
    Signal release_;
    pid_t child_ = 0;
    bool held_ = false;
};

}  // namespace testsupport
