// Global memory: blocks behind 16-bit handles, with lock counts and flags.
//
// Every block is reached through its handle (never 0; a freed handle's number is not reused
// until the table wraps, so a stale handle is rejected). A block stays where it is while it lives
// except when GlobalReAlloc grows it, which moves it. Memory without GMEM_ZEROINIT is filled with
// 0xCC so that code relying on zeroed memory it did not ask for shows up in tests.
//
// Choices kept simple:
// - Every block counts its locks, fixed ones included (Windows leaves those at 0).
// - Size 0 gives a discarded block when GMEM_MOVEABLE is set (GlobalLock gives NULL,
//   GlobalFlags reports GMEM_DISCARDED, GlobalReAlloc can give it memory again) and fails
//   otherwise. Blocks above 16 MiB are refused.
// - GlobalReAlloc shrinks in place; growing moves the block, which only an unlocked moveable
//   block allows unless the call passes GMEM_MOVEABLE (pointers into the block are then
//   stale). Size 0 with GMEM_MOVEABLE discards an unlocked moveable block.
// - GlobalReAlloc with GMEM_MODIFY ignores the size: it sets or clears GMEM_DISCARDABLE as
//   given, and GMEM_MOVEABLE makes a fixed block moveable.
// - GlobalFree frees a locked block too.
#pragma once

#include <cstddef>

#include "win/types.h"

constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_NOCOMPACT = 0x0010;
constexpr UINT GMEM_NODISCARD = 0x0020;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GMEM_MODIFY = 0x0080;
constexpr UINT GMEM_DISCARDABLE = 0x0100;
constexpr UINT GMEM_NOT_BANKED = 0x1000;
constexpr UINT GMEM_SHARE = 0x2000;
constexpr UINT GMEM_DDESHARE = 0x2000;
constexpr UINT GMEM_NOTIFY = 0x4000;
constexpr UINT GMEM_LOWER = GMEM_NOT_BANKED;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;

// GlobalFlags results besides GMEM_DISCARDABLE and GMEM_DDESHARE.
constexpr UINT GMEM_LOCKCOUNT = 0x00FF;
constexpr UINT GMEM_DISCARDED = 0x4000;
constexpr UINT GMEM_INVALID_HANDLE = 0x8000;

constexpr DWORD kGlobalBlockLimit = 16u * 1024 * 1024;

// A new block of size bytes; NULL when refused.
HGLOBAL WINAPI GlobalAlloc(UINT flags, DWORD size);
// Resizes (keeping the contents up to the smaller size; GMEM_ZEROINIT zeroes added bytes) or,
// with GMEM_MODIFY, changes the flags. The handle stays the same; NULL on failure, the block
// then unchanged.
HGLOBAL WINAPI GlobalReAlloc(HGLOBAL block, DWORD size, UINT flags);
// The block's memory, counting one more lock; NULL for a stale handle or a discarded block.
void* WINAPI GlobalLock(HGLOBAL block);
// Counts one lock off; TRUE while the block is still locked after it.
BOOL WINAPI GlobalUnlock(HGLOBAL block);
// The block's size in bytes; 0 for a stale handle or a discarded block.
DWORD WINAPI GlobalSize(HGLOBAL block);
// The lock count (at most 255) in the low byte with GMEM_DISCARDABLE, GMEM_DDESHARE and
// GMEM_DISCARDED as they apply; GMEM_INVALID_HANDLE for a stale handle.
UINT WINAPI GlobalFlags(HGLOBAL block);
// Frees the block: NULL when done, the handle itself when it was not a live block.
HGLOBAL WINAPI GlobalFree(HGLOBAL block);

namespace layer {
// The number of global blocks alive in this process, for leak checks.
std::size_t LiveGlobalBlocks();
}  // namespace layer
