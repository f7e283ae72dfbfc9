#include "print_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace press {
namespace {

constexpr int kMostPrints = 100000;

std::string HomeDirectory() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home == '/') return home;
    const passwd* entry = getpwuid(geteuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

// A file name part made only of letters, digits, '-' and '_'.
std::string SafeKind(const std::string& kind) {
    std::string safe;
    for (char c : kind) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_';
        if (keep) safe += c;
    }
    return safe.empty() ? "Print" : safe;
}

}  // namespace

std::string PrintFolder() {
    const char* set = std::getenv("CORVAN_PRINT_FOLDER");
    std::string folder = set != nullptr && *set == '/' ? set : "";
    if (folder.empty()) {
        const std::string home = HomeDirectory();
        if (home.empty()) return "";
        folder = home + "/corvan-prints";
    }
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return "";
    struct stat info {};
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? folder : "";
}

int CreatePrintFile(const std::string& folder, const std::string& kind, std::string* path) {
    const std::string base = folder + "/" + SafeKind(kind) + "-";
    for (int n = 1; n <= kMostPrints; ++n) {
        *path = base + std::to_string(n) + ".pdf";
        const int fd = open(path->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) return fd;
        if (errno != EEXIST) return -1;
    }
    return -1;
}

}  // namespace press
