#include "global_blocks.h"

#include <cstring>

#include "win/global_memory.h"

namespace kvapi {

HGLOBAL BlockOf(const std::vector<std::uint8_t>& bytes) {
    HGLOBAL block = GlobalAlloc(GHND, bytes.empty() ? 1 : static_cast<DWORD>(bytes.size()));
    if (!block) return block;
    void* memory = GlobalLock(block);
    if (memory == nullptr) {
        GlobalFree(block);
        return HGLOBAL{};
    }
    if (!bytes.empty()) std::memcpy(memory, bytes.data(), bytes.size());
    GlobalUnlock(block);
    return block;
}

std::optional<std::vector<std::uint8_t>> BytesOf(HGLOBAL block, LONG length) {
    if (length < 0) return std::nullopt;
    if (length == 0) return std::vector<std::uint8_t>{};
    if (GlobalSize(block) < static_cast<DWORD>(length)) return std::nullopt;
    const void* memory = GlobalLock(block);
    if (memory == nullptr) return std::nullopt;
    const auto* first = static_cast<const std::uint8_t*>(memory);
    std::vector<std::uint8_t> bytes(first, first + length);
    GlobalUnlock(block);
    return bytes;
}

}  // namespace kvapi
