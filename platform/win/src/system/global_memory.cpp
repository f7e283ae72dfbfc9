// Global memory blocks behind a 16-bit handle table.
#include "win/global_memory.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>

#include "win/handle_table.h"
#include "win/layer.h"

namespace {

constexpr BYTE kUnsetByte = 0xCC;
constexpr UINT kReportedStyle = GMEM_DISCARDABLE | GMEM_DDESHARE;

struct Block {
    std::unique_ptr<BYTE[]> data;  // null while discarded
    DWORD size = 0;
    UINT style = 0;  // GMEM_MOVEABLE, GMEM_DISCARDABLE, GMEM_DDESHARE as asked
    unsigned locks = 0;
};

// Never destroyed, like every handle table of the layer: objects destroyed at process exit may
// still close or free their handles through it, and then find it whole.
layer::HandleTable<HGLOBAL, Block>& Blocks() {
    static auto* blocks = new layer::HandleTable<HGLOBAL, Block>;
    return *blocks;
}

const layer::ResetPart reset{[] { Blocks().Clear(); }};

// size bytes, the first `kept` copied from old, the rest zero or the unset pattern.
std::unique_ptr<BYTE[]> NewMemory(DWORD size, UINT flags, const BYTE* old = nullptr, DWORD kept = 0) {
    std::unique_ptr<BYTE[]> memory(new (std::nothrow) BYTE[size]);
    if (!memory) return nullptr;
    if (kept != 0) std::memcpy(memory.get(), old, kept);
    std::memset(memory.get() + kept, (flags & GMEM_ZEROINIT) ? 0 : kUnsetByte, size - kept);
    return memory;
}

bool Resize(Block& block, DWORD size, UINT flags) {
    if (size == 0) {
        if (!(flags & GMEM_MOVEABLE) || !(block.style & GMEM_MOVEABLE) || block.locks != 0) return false;
        block.data.reset();
        block.size = 0;
        return true;
    }
    if (size > kGlobalBlockLimit) return false;
    if (block.data && size <= block.size) {
        block.size = size;
        return true;
    }
    // A pointer to a fixed block, or from a lock, must stay valid unless the caller allows a move.
    bool mayMove = (flags & GMEM_MOVEABLE) || ((block.style & GMEM_MOVEABLE) && block.locks == 0);
    if (!mayMove) return false;
    auto memory = NewMemory(size, flags, block.data.get(), block.data ? block.size : 0);
    if (!memory) return false;
    block.data = std::move(memory);
    block.size = size;
    return true;
}

void Modify(Block& block, UINT flags) {
    if (flags & GMEM_MOVEABLE) block.style |= GMEM_MOVEABLE;
    block.style = (block.style & ~GMEM_DISCARDABLE) | (flags & GMEM_DISCARDABLE);
}

}  // namespace

HGLOBAL WINAPI GlobalAlloc(UINT flags, DWORD size) {
    if (size > kGlobalBlockLimit || (size == 0 && !(flags & GMEM_MOVEABLE))) return nullptr;
    auto block = std::make_unique<Block>();
    block->style = flags & (GMEM_MOVEABLE | kReportedStyle);
    if (size != 0) {
        block->data = NewMemory(size, flags);
        if (!block->data) return nullptr;
        block->size = size;
    }
    try {
        return Blocks().Add(std::move(block));
    } catch (const std::runtime_error&) {
        return nullptr;  // every handle number is in use
    }
}

HGLOBAL WINAPI GlobalReAlloc(HGLOBAL handle, DWORD size, UINT flags) {
    Block* block = Blocks().Find(handle);
    if (block == nullptr) return nullptr;
    if (flags & GMEM_MODIFY) {
        Modify(*block, flags);
        return handle;
    }
    return Resize(*block, size, flags) ? handle : nullptr;
}

void* WINAPI GlobalLock(HGLOBAL handle) {
    Block* block = Blocks().Find(handle);
    if (block == nullptr || !block->data) return nullptr;
    ++block->locks;
    return block->data.get();
}

BOOL WINAPI GlobalUnlock(HGLOBAL handle) {
    Block* block = Blocks().Find(handle);
    if (block == nullptr) return FALSE;
    if (block->locks != 0) --block->locks;
    return block->locks != 0;
}

DWORD WINAPI GlobalSize(HGLOBAL handle) {
    Block* block = Blocks().Find(handle);
    return block == nullptr ? 0 : block->size;
}

UINT WINAPI GlobalFlags(HGLOBAL handle) {
    Block* block = Blocks().Find(handle);
    if (block == nullptr) return GMEM_INVALID_HANDLE;
    UINT flags = std::min(block->locks, GMEM_LOCKCOUNT) | (block->style & kReportedStyle);
    if (!block->data) flags |= GMEM_DISCARDED;
    return flags;
}

HGLOBAL WINAPI GlobalFree(HGLOBAL handle) { return Blocks().Remove(handle) ? nullptr : handle; }

namespace layer {
std::size_t LiveGlobalBlocks() { return Blocks().size(); }
}  // namespace layer
