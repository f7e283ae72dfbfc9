// Making a file the user's alone.
#include "win/private_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "win/paths.h"

namespace layer {

// Creates the file or opens an existing one, then checks and changes it through the descriptor, so
// both steps concern the same file. Mode 0644 becomes 0600; 0400 stays, having no group or other
// bits.
bool MakePrivateFile(const char* systemPath) {
    if (systemPath == nullptr) return false;
    const std::string path = MapPath(systemPath);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
    if (ok && (info.st_mode & 077) != 0) ok = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    return ok;
}

}  // namespace layer
