// Profile files on disk: read whole, replaced whole by rename.
#include "system/profile/profile_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>


namespace layer::profile {
// Loads a profile file into a Document and swaps in new contents through a temporary file, so that
// path names either the old bytes or the new ones. LoadMapped opens the file, drains it with
// ReadAll and parses the result; Replace writes, sets the mode, syncs and closes before it
// renames. Reading and writing both retry on EINTR and carry on after a short transfer.
bool ReadAll(int fd, std::string& bytes) {
    char chunk[8192];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
}

namespace {

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

mode_t ModeFor(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    // With a umask of 022 a new file gets 0666 & ~022 = 0644, as a plain create would give it.
    return 0666 & ~mask;
}

}  // namespace

std::optional<Document> LoadMapped(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return Document{};
        return std::nullopt;
    }
    std::string bytes;
    bool read = ReadAll(fd, bytes);
    ::close(fd);
    if (!read) return std::nullopt;
    return Document::Parse(bytes);
}

bool Replace(const std::string& path, const std::string& bytes) {
    std::size_t slash = path.rfind('/');
    // The temporary file shares path's directory because rename cannot cross file systems. Without
    // a slash, npos + 1 wraps to 0, so "a.ini" gives ".a.ini.XXXXXX".
    std::string temp = path.substr(0, slash + 1) + "." + path.substr(slash + 1) + ".XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    // mkostemp creates the file for its owner only, hence the fchmod. The fsync comes before the
    // rename so that path does not come to name data still unwritten.
    bool written = WriteAll(fd, bytes) && ::fchmod(fd, ModeFor(path)) == 0 && ::fsync(fd) == 0;
    // close stands first in the condition so that the descriptor is released even after a failed
    // write.
    written = ::close(fd) == 0 && written;
    if (written && ::rename(temp.c_str(), path.c_str()) == 0) return true;
    ::unlink(temp.c_str());
    return false;
}

}  // namespace layer::profile
