#include "header_view.h"

#include <sys/mman.h>
#include <sys/vfs.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <map>

#include "key_format.h"
#include "mapping_guard.h"

namespace engine {
namespace {

// statfs types of the file systems whose mappings another machine's writes do not reach.
constexpr long kNetworkFileSystems[] = {
    0x6969,               // NFS
    0x517B,               // SMB
    0xFF534D42,           // CIFS
    0xFE534D42,           // SMB2
    0x65735546,           // FUSE (GlusterFS, sshfs, ...)
    0x00C36400,           // Ceph
    0x5346414F,           // AFS
    0x01021997,           // 9P
    0x73757245,           // Coda
    0x47504653,           // GPFS
    0x0BD00BD0,           // Lustre
};

ReadMode ModeOfFileSystem(int fd) {
    struct statfs fs {};
    if (fstatfs(fd, &fs) != 0) return ReadMode::Locked;
    for (long type : kNetworkFileSystems) {
        if (static_cast<long>(fs.f_type) == type) return ReadMode::Locked;
    }
    return ReadMode::Cached;
}

}  // namespace

ReadMode ReadModeFor(int fd, const std::string& directory) {
    if (const char* setting = std::getenv("ACCESS_READS")) {
        if (std::strcmp(setting, "cached") == 0) return ReadMode::Cached;
        if (std::strcmp(setting, "locked") == 0) return ReadMode::Locked;
    }
    static std::map<std::string, ReadMode> byDirectory;
    auto known = byDirectory.find(directory);
    if (known != byDirectory.end()) return known->second;
    const ReadMode mode = ModeOfFileSystem(fd);
    byDirectory.emplace(directory, mode);
    return mode;
}

HeaderView::~HeaderView() { Unmap(); }

bool HeaderView::IsMapped() const { return page_ != nullptr && !GuardLost(guard_); }

void HeaderView::Unmap() {
    if (page_ == nullptr) return;
    ReleaseGuard(guard_);
    munmap(const_cast<void*>(page_), kPageSize);
    page_ = nullptr;
}

bool HeaderView::Map(int fd) {
    Unmap();
    void* page = mmap(nullptr, kPageSize, PROT_READ, MAP_SHARED, fd, 0);
    if (page == MAP_FAILED) return false;
    std::optional<std::size_t> guard = GuardPage(page);
    if (!guard) {
        munmap(page, kPageSize);
        return false;
    }
    guard_ = *guard;
    page_ = page;
    return true;
}

std::uint64_t HeaderView::Counter() const {
    const auto* counter = reinterpret_cast<const std::uint64_t*>(static_cast<const char*>(page_) +
                                                                  offsetof(KeyFileHeader, changeCounter));
    return __atomic_load_n(counter, __ATOMIC_ACQUIRE);
}

}  // namespace engine
