#include "staged_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace mail {
namespace {

constexpr char kStagedPrefix[] = "msg-";
constexpr std::size_t kStagedNameLength = sizeof kStagedPrefix - 1 + 6;  // "msg-" and mkostemp's six
// A writer whose fresh file a cleaner took in the moment before he locked it tries a new name.
constexpr int kStagingAttempts = 8;

bool IsStagedName(const char* name) {
    return std::strlen(name) == kStagedNameLength && std::strncmp(name, kStagedPrefix, sizeof kStagedPrefix - 1) == 0;
}

// A write lock on the whole file through this descriptor, without waiting.
bool LockWhole(int fd) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

StagedFile::StagedFile(const std::string& dir, std::string_view data) {
    for (int attempt = 0; attempt < kStagingAttempts && fd_ < 0; ++attempt) {
        std::string path = dir + "/" + kStagedPrefix + "XXXXXX";
        const int fd = ::mkostemp(path.data(), O_CLOEXEC);  // exclusive create, mode 0600
        if (fd < 0) return;
        // Locked and still linked: the file is this writer's. Otherwise a cleaner holds it or
        // has removed it already.
        struct stat info {};
        if (LockWhole(fd) && ::fstat(fd, &info) == 0 && info.st_nlink > 0) {
            fd_ = fd;
            path_ = std::move(path);
        } else {
            ::close(fd);
        }
    }
    if (fd_ >= 0 && !(WriteAll(fd_, data) && ::fsync(fd_) == 0)) {
        ::unlink(path_.c_str());
        ::close(fd_);
        fd_ = -1;
    }
}

StagedFile::~StagedFile() {
    if (fd_ < 0) return;
    if (!moved_) ::unlink(path_.c_str());
    ::close(fd_);  // closing the description lets go of its lock
}

bool StagedFile::Overwrite(std::size_t offset, std::string_view bytes) {
    if (fd_ < 0 || moved_) return false;
    const auto written = ::pwrite(fd_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    return written == static_cast<ssize_t>(bytes.size()) && ::fsync(fd_) == 0;
}

bool StagedFile::MoveTo(const std::string& target, bool replace) {
    if (fd_ < 0 || moved_) return false;
    const unsigned flags = replace ? 0 : RENAME_NOREPLACE;
    moved_ = ::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target.c_str(), flags) == 0;
    return moved_;
}

void RemoveLeftoverStagedFiles(const std::string& dir) {
    DIR* listing = ::opendir(dir.c_str());
    if (listing == nullptr) return;
    const int dirFd = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing)) {
        if (!IsStagedName(entry->d_name)) continue;
        const int fd = ::openat(dirFd, entry->d_name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        // Nobody holds it, and the name still names the file that was locked.
        struct stat held {}, named {};
        if (LockWhole(fd) && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
            ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_ino == held.st_ino &&
            named.st_dev == held.st_dev) {
            ::unlinkat(dirFd, entry->d_name, 0);
        }
        ::close(fd);
    }
    ::closedir(listing);
}

}  // namespace mail
