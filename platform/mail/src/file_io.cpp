#include "file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

namespace mail {

std::optional<std::string> ReadWholeFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return std::nullopt;
    std::string data;
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        data.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return data;
}

bool MakeDirectory(const std::string& path, unsigned mode) {
    if (::mkdir(path.c_str(), mode) == 0) return ::chmod(path.c_str(), mode) == 0;
    struct stat st {};
    return errno == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool MakePrivateDirectory(const std::string& path) {
    if (!MakeDirectory(path, 0700)) return false;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    if ((st.st_mode & 077) == 0 || st.st_uid != ::geteuid()) return true;
    return ::chmod(path.c_str(), st.st_mode & 0700) == 0;
}

LockedCounter::LockedCounter(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) return;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    while (::fcntl(fd_, F_OFD_SETLKW, &lock) != 0) {
        if (errno == EINTR) continue;
        ::close(fd_);
        fd_ = -1;
        return;
    }
}

LockedCounter::~LockedCounter() {
    if (fd_ >= 0) ::close(fd_);  // closing the description releases its lock
}

std::optional<unsigned long long> LockedCounter::Read() const {
    char text[32];
    ssize_t n = ::pread(fd_, text, sizeof text, 0);
    if (n < 0 || n == static_cast<ssize_t>(sizeof text)) return std::nullopt;
    if (n == 0) return 0ULL;
    unsigned long long value = 0;
    auto [end, error] = std::from_chars(text, text + n, value);
    if (error != std::errc{} || end == text || (end != text + n && *end != '\n')) return std::nullopt;
    return value;
}

bool LockedCounter::Write(unsigned long long value) {
    // Fixed width, so a rewrite never leaves a longer old number's tail behind.
    char text[24];
    auto [end, error] = std::to_chars(text, text + 20, value);
    if (error != std::errc{}) return false;
    std::string line(20 - static_cast<std::size_t>(end - text), '0');
    line.append(text, end);
    line += '\n';
    return ::pwrite(fd_, line.data(), line.size(), 0) == static_cast<ssize_t>(line.size());
}

}  // namespace mail
