// The SIGBUS handler over guarded mapped pages.
#include "mapping_guard.h"

#include <signal.h>
#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <cstring>

#include "key_format.h"

namespace engine {
namespace {

// The guarded pages (0: a free slot), and whether each was lost.
constexpr std::size_t kGuards = 4096;
std::atomic<std::uintptr_t> guardedPages[kGuards];
std::atomic<bool> lostPages[kGuards];
struct sigaction earlierBusAction;

void OnBusError(int signal, siginfo_t* info, void* context) {
    const auto page = reinterpret_cast<std::uintptr_t>(info->si_addr) & ~static_cast<std::uintptr_t>(kPageSize - 1);
    for (std::size_t guard = 0; page != 0 && guard < kGuards; ++guard) {
        if (guardedPages[guard].load(std::memory_order_acquire) != page) continue;
        void* fill = mmap(reinterpret_cast<void*>(page), kPageSize, PROT_READ | PROT_WRITE,
                          MAP_FIXED | MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (fill == MAP_FAILED) break;
        std::memset(fill, 0xFF, kPageSize);
        mprotect(fill, kPageSize, PROT_READ);
        lostPages[guard].store(true, std::memory_order_release);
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

std::optional<std::size_t> GuardPage(const void* page) {
    if (!HandlerInstalled()) return std::nullopt;
    for (std::size_t guard = 0; guard < kGuards; ++guard) {
        std::uintptr_t free = 0;
        if (!guardedPages[guard].compare_exchange_strong(free, reinterpret_cast<std::uintptr_t>(page))) continue;
        lostPages[guard].store(false, std::memory_order_release);
        return guard;
    }
    return std::nullopt;
}

void ReleaseGuard(std::size_t guard) { guardedPages[guard].store(0, std::memory_order_release); }

bool GuardLost(std::size_t guard) { return lostPages[guard].load(std::memory_order_acquire); }

}  // namespace engine
