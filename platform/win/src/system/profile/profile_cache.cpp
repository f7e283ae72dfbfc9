// The profile files read so far, each with the stamp of the file it was parsed from.
#include "system/profile/profile_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <unordered_map>

#include "system/profile/profile_document.h"
#include "system/profile/profile_file.h"
#include "win/layer.h"
#include "win/paths.h"

namespace layer::profile {
namespace {

bool Same(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }
bool Before(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// The status change time moves with every change too, and unlike the modification time it
// cannot be set back by a program.
struct Stamp {
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified;
    timespec changed;

    bool operator==(const Stamp& o) const {
        return device == o.device && inode == o.inode && size == o.size && Same(modified, o.modified) &&
               Same(changed, o.changed);
    }
};

Stamp StampOf(const struct stat& st) { return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim}; }

struct Kept {
    Stamp stamp;
    std::shared_ptr<const Index> index;
};

std::unordered_map<std::string, Kept>& Cache() {
    static std::unordered_map<std::string, Kept> cache;
    return cache;
}

const ResetPart reset{[] { Cache().clear(); }};

const std::shared_ptr<const Index>& Empty() {
    static const auto empty = std::make_shared<const Index>();
    return empty;
}

// Reads and parses the file; keeps it when it did not change while it was read and its last
// change lies in an earlier clock tick than the read. The file system stamps a change with the
// coarse clock, so a later change within the tick of the read could keep the same stamp.
std::shared_ptr<const Index> Read(const std::string& path) {
    timespec tick{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &tick);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Empty();
    struct stat before {};
    struct stat after {};
    std::string bytes;
    bool read = ::fstat(fd, &before) == 0 && ReadAll(fd, bytes) && ::fstat(fd, &after) == 0;
    ::close(fd);
    if (!read) return Empty();
    auto index = std::make_shared<const Index>(Document::Parse(bytes).MakeIndex());
    if (StampOf(before) == StampOf(after) && Before(before.st_mtim, tick) && Before(before.st_ctim, tick)) {
        Cache()[path] = Kept{StampOf(before), index};
    }
    return index;
}

}  // namespace

std::shared_ptr<const Index> Indexed(const char* fileName) {
    if (fileName == nullptr) return Empty();
    std::string path = MapPath(fileName);
    struct stat st {};
    auto kept = Cache().find(path);
    if (kept != Cache().end()) {
        if (::stat(path.c_str(), &st) == 0 && kept->second.stamp == StampOf(st)) return kept->second.index;
        Cache().erase(kept);
    }
    return Read(path);
}

void Forget(const std::string& path) { Cache().erase(path); }

}  // namespace layer::profile
