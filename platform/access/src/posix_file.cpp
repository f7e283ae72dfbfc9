// Whole-buffer file I/O over POSIX descriptors, and file creation that never shows a half-made file.
#include "posix_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace engine {

PosixFile& PosixFile::operator=(PosixFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) close(fd_);
        fd_ = other.Release();
    }
    return *this;
}

PosixFile::~PosixFile() {
    if (fd_ >= 0) close(fd_);
}

PosixFile PosixFile::OpenExisting(const std::string& path) {
    return PosixFile(open(path.c_str(), O_RDWR | O_CLOEXEC));
}

int PosixFile::Release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
}

bool ReadFully(int fd, void* buffer, std::size_t size, off_t offset) {
    auto* out = static_cast<char*>(buffer);
    while (size > 0) {
        ssize_t n = pread(fd, out, size, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        out += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
    return true;
}

bool WriteFully(int fd, const void* buffer, std::size_t size, off_t offset) {
    const auto* in = static_cast<const char*>(buffer);
    while (size > 0) {
        ssize_t n = pwrite(fd, in, size, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        in += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
    return true;
}

bool TruncateTo(int fd, off_t size) {
    while (ftruncate(fd, size) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

bool PosixFile::ReadAt(void* buffer, std::size_t size, off_t offset) const { return ReadFully(fd_, buffer, size, offset); }

bool PosixFile::WriteAt(const void* buffer, std::size_t size, off_t offset) const {
    return WriteFully(fd_, buffer, size, offset);
}

std::optional<off_t> PosixFile::Size() const {
    struct stat st {};
    if (fstat(fd_, &st) != 0) return std::nullopt;
    return st.st_size;
}

std::optional<FileFacts> PosixFile::Facts() const {
    struct statx st {};
    constexpr unsigned kIdentity = STATX_INO | STATX_BTIME | STATX_CTIME;
    if (statx(fd_, "", AT_EMPTY_PATH, STATX_SIZE | kIdentity, &st) != 0 || !(st.stx_mask & STATX_SIZE)) {
        return std::nullopt;
    }
    FileFacts facts;
    facts.size = static_cast<off_t>(st.stx_size);
    if ((st.stx_mask & kIdentity) == kIdentity) {
        facts.identity = FileIdentity{makedev(st.stx_dev_major, st.stx_dev_minor), static_cast<ino_t>(st.stx_ino),
                                      st.stx_btime.tv_sec, st.stx_btime.tv_nsec};
        facts.changed = ChangeTime{st.stx_ctime.tv_sec, st.stx_ctime.tv_nsec};
    }
    return facts;
}

bool PosixFile::Truncate(off_t size) const { return TruncateTo(fd_, size); }

namespace {

// The mode a plain open(O_CREAT, 0666) would give: shared site files stay writable by the group
// when the user's mask allows it.
mode_t CreationMode() {
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool FileSystemHasNoLinks(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK;
}

// Fallback for file systems without hard links: the name is taken with O_EXCL and filled at once.
CreateOutcome CreateInPlace(const std::string& path, const void* bytes, std::size_t size) {
    PosixFile file(open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file.IsOpen()) return errno == EEXIST ? CreateOutcome::Exists : CreateOutcome::Failed;
    if (file.WriteAt(bytes, size, 0)) return CreateOutcome::Created;
    unlink(path.c_str());
    return CreateOutcome::Failed;
}

}  // namespace

CreateOutcome CreateWithContents(const std::string& path, const void* bytes, std::size_t size) {
    std::size_t slash = path.rfind('/');
    std::string dir = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    std::string pattern = dir + ".access-new-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');

    PosixFile temp(mkostemp(name.data(), O_CLOEXEC));
    if (!temp.IsOpen()) return CreateOutcome::Failed;
    bool written = fchmod(temp.fd(), CreationMode()) == 0 && temp.WriteAt(bytes, size, 0);
    int linkError = 0;
    if (written && link(name.data(), path.c_str()) != 0) linkError = errno;
    unlink(name.data());

    if (!written) return CreateOutcome::Failed;
    if (linkError == 0) return CreateOutcome::Created;
    if (linkError == EEXIST) return CreateOutcome::Exists;
    if (FileSystemHasNoLinks(linkError)) return CreateInPlace(path, bytes, size);
    return CreateOutcome::Failed;
}

}  // namespace engine
