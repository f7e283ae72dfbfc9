#include "header_view.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/vfs.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <map>

#include "key_format.h"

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

namespace {

// The mapped header pages the SIGBUS handler stands in for, and whether each was lost.
constexpr std::size_t kViewSlots = 4096;
std::atomic<std::uintptr_t> viewPages[kViewSlots];
std::atomic<bool> viewsLost[kViewSlots];
struct sigaction earlierBusAction;

// A read of a mapped header page past its file's end: the page becomes 0xFF bytes, and the view is
// lost. Any other SIGBUS goes to the handler there was before.
void OnBusError(int signal, siginfo_t* info, void* context) {
    const auto page = reinterpret_cast<std::uintptr_t>(info->si_addr) & ~static_cast<std::uintptr_t>(kPageSize - 1);
    for (std::size_t slot = 0; page != 0 && slot < kViewSlots; ++slot) {
        if (viewPages[slot].load(std::memory_order_acquire) != page) continue;
        void* fill = mmap(reinterpret_cast<void*>(page), kPageSize, PROT_READ | PROT_WRITE,
                          MAP_FIXED | MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (fill == MAP_FAILED) break;
        std::memset(fill, 0xFF, kPageSize);
        mprotect(fill, kPageSize, PROT_READ);
        viewsLost[slot].store(true, std::memory_order_release);
        return;
    }
    if (earlierBusAction.sa_flags & SA_SIGINFO) {
        earlierBusAction.sa_sigaction(signal, info, context);
    } else if (earlierBusAction.sa_handler != SIG_DFL && earlierBusAction.sa_handler != SIG_IGN) {
        earlierBusAction.sa_handler(signal);
    } else {
        // The fault comes again on return, and ends the process as it would have.
        struct sigaction fallback {};
        fallback.sa_handler = SIG_DFL;
        sigaction(SIGBUS, &fallback, nullptr);
        if (info->si_code <= 0) raise(SIGBUS);
    }
}

bool HandlerInstalled() {
    static const bool installed = [] {
        struct sigaction action {};
        action.sa_sigaction = OnBusError;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        return sigaction(SIGBUS, &action, &earlierBusAction) == 0;
    }();
    return installed;
}

}  // namespace

HeaderView::~HeaderView() { Unmap(); }

bool HeaderView::IsMapped() const { return page_ != nullptr && !viewsLost[slot_].load(std::memory_order_acquire); }

void HeaderView::Unmap() {
    if (page_ == nullptr) return;
    viewPages[slot_].store(0, std::memory_order_release);
    munmap(const_cast<void*>(page_), kPageSize);
    page_ = nullptr;
}

bool HeaderView::Map(int fd) {
    Unmap();
    if (!HandlerInstalled()) return false;
    void* page = mmap(nullptr, kPageSize, PROT_READ, MAP_SHARED, fd, 0);
    if (page == MAP_FAILED) return false;
    for (std::size_t slot = 0; slot < kViewSlots; ++slot) {
        std::uintptr_t free = 0;
        if (!viewPages[slot].compare_exchange_strong(free, reinterpret_cast<std::uintptr_t>(page))) continue;
        viewsLost[slot].store(false, std::memory_order_release);
        slot_ = slot;
        page_ = page;
        return true;
    }
    munmap(page, kPageSize);
    return false;
}

std::uint64_t HeaderView::Counter() const {
    const auto* counter = reinterpret_cast<const std::uint64_t*>(static_cast<const char*>(page_) +
                                                                  offsetof(KeyFileHeader, changeCounter));
    return __atomic_load_n(counter, __ATOMIC_ACQUIRE);
}

}  // namespace engine
