#include "groupsched/requests/global_block_copy.h"

#include <algorithm>
#include <cstring>

HGLOBAL CopyGlobalBlock(HGLOBAL block, LONG length) {
    if (length <= 0) return HGLOBAL();
    const auto* from = static_cast<const char*>(GlobalLock(block));
    if (from == nullptr) return HGLOBAL();
    const DWORD size = static_cast<DWORD>(length) + 1;
    const UINT flags = GMEM_MOVEABLE | GMEM_ZEROINIT | (GlobalFlags(block) & (GMEM_DISCARDABLE | GMEM_DDESHARE));
    HGLOBAL copy = GlobalAlloc(flags, size);
    if (copy) {
        std::memcpy(GlobalLock(copy), from, std::min(size, GlobalSize(block)));
        GlobalUnlock(copy);
    }
    GlobalUnlock(block);
    return copy;
}
