// GetTempFileName: unique names, and empty files, in a directory private to the user.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "win/files.h"
#include "win/layer.h"

namespace {

std::string PrivateDirectoryPath() {
    const char* base = std::getenv("TMPDIR");
    std::string dir = base != nullptr && base[0] == '/' ? base : "/tmp";
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    if (dir != "/") dir += '/';
    return dir + "corvan-" + std::to_string(geteuid());
}

// Opens the private directory, making it first when missing; -1 when it cannot be made or is
// not ours alone (another owner, a wider mode, a link in its place).
int OpenPrivateDirectory(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) == 0) {
        ::chmod(path.c_str(), 0700);  // the umask may have taken bits away
    } else if (errno != EEXIST) {
        return -1;
    }
    int dir = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) return -1;
    struct stat st {};
    if (fstat(dir, &st) != 0 || st.st_uid != geteuid() || (st.st_mode & 07777) != 0700) {
        ::close(dir);
        return -1;
    }
    return dir;
}

std::string TempName(const std::string& prefix, UINT number) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04X", number & 0xFFFF);
    return "~" + prefix + digits + ".TMP";
}

// Makes an empty file of a new name in dir, starting from a number of this process and moment;
// the number used, 0 when none could be made.
UINT CreateUniqueFile(int dir, const std::string& prefix) {
    UINT start = (static_cast<UINT>(getpid()) * 40503u + layer::TickMs()) & 0xFFFF;
    for (UINT i = 0; i < 0x10000; ++i) {
        UINT number = (start + i) & 0xFFFF;
        if (number == 0) continue;
        int fd = ::openat(dir, TempName(prefix, number).c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::fchmod(fd, 0600);
            ::close(fd);
            return number;
        }
        if (errno != EEXIST) return 0;
    }
    return 0;
}

}  // namespace

UINT WINAPI GetTempFileName(BYTE /*driveLetter*/, LPCSTR givenPrefix, UINT unique, LPSTR tempFileName) {
    if (tempFileName == nullptr) return 0;
    tempFileName[0] = '\0';
    std::string prefix = givenPrefix == nullptr ? "" : std::string(givenPrefix, strnlen(givenPrefix, 3));
    if (prefix.find_first_of("/\\:") != std::string::npos) return 0;

    std::string dirPath = PrivateDirectoryPath();
    std::string sample = dirPath + "/" + TempName(prefix, 0);
    if (sample.size() >= kTempFileNameSize) return 0;
    int dir = OpenPrivateDirectory(dirPath);
    if (dir < 0) return 0;
    UINT number = unique & 0xFFFF;
    if (number == 0) number = CreateUniqueFile(dir, prefix);
    ::close(dir);
    if (number == 0) return 0;

    std::string path = dirPath + "/" + TempName(prefix, number);
    std::memcpy(tempFileName, path.c_str(), path.size() + 1);
    return number;
}
