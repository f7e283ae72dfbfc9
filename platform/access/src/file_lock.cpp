// Whole-file OFD locks: they belong to the open file description, so two handles of one process
// exclude each other and closing one descriptor drops no other handle's lock.
#include "file_lock.h"

#include <fcntl.h>

#include <cerrno>

namespace engine {
namespace {

bool SetLock(int fd, short type, int command) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    lock.l_pid = 0;
    while (fcntl(fd, command, &lock) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

}  // namespace

FileLock::FileLock(int fd, LockMode mode) : fd_(fd) {
    held_ = SetLock(fd_, mode == LockMode::Shared ? F_RDLCK : F_WRLCK, F_OFD_SETLKW);
}

FileLock::~FileLock() {
    if (held_) SetLock(fd_, F_UNLCK, F_OFD_SETLK);
}

}  // namespace engine
