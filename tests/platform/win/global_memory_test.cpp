// Global memory: allocation flags, lock counts, resizing and zeroing, stale handles and live counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "win/global_memory.h"
#include "win/layer.h"

namespace {

bool AllBytesAre(const void* memory, DWORD from, DWORD to, BYTE value) {
    const BYTE* p = static_cast<const BYTE*>(memory);
    return std::all_of(p + from, p + to, [value](BYTE b) { return b == value; });
}

struct AllocCase {
    const char* name;
    UINT flags;
    DWORD size;
    UINT reportedFlags;  // GlobalFlags with no lock taken
    DWORD reportedSize;
    int fill;  // the bytes of new memory, -1 for none to lock
};

TEST(GlobalMemory, AllocationFlagsAndFirstContents) {
    const AllocCase cases[] = {
        {"fixed", GMEM_FIXED, 16, 0, 16, 0xCC},
        {"fixed zeroed", GPTR, 16, 0, 16, 0},
        {"moveable zeroed", GHND, 300, 0, 300, 0},
        {"discardable", GMEM_MOVEABLE | GMEM_DISCARDABLE, 8, GMEM_DISCARDABLE, 8, 0xCC},
        {"shared", GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, 4, GMEM_DDESHARE, 4, 0},
        {"shared, not discardable", GMEM_SHARE | GMEM_NODISCARD | GMEM_MOVEABLE, 4, GMEM_SHARE, 4, 0xCC},
        {"moveable of size 0 is discarded", GMEM_MOVEABLE | GMEM_DISCARDABLE, 0,
         GMEM_DISCARDABLE | GMEM_DISCARDED, 0, -1},
    };
    for (const AllocCase& c : cases) {
        SCOPED_TRACE(c.name);
        HGLOBAL block = GlobalAlloc(c.flags, c.size);
        ASSERT_TRUE(block);
        EXPECT_EQ(GlobalFlags(block), c.reportedFlags);
        EXPECT_EQ(GlobalSize(block), c.reportedSize);
        void* memory = GlobalLock(block);
        if (c.fill < 0) {
            EXPECT_EQ(memory, nullptr);
        } else {
            ASSERT_NE(memory, nullptr);
            EXPECT_TRUE(AllBytesAre(memory, 0, c.size, static_cast<BYTE>(c.fill)));
            EXPECT_FALSE(GlobalUnlock(block));
        }
        EXPECT_EQ(GlobalFree(block), nullptr);
    }
}

TEST(GlobalMemory, RefusedAllocations) {
    EXPECT_FALSE(GlobalAlloc(GMEM_FIXED, 0));
    EXPECT_FALSE(GlobalAlloc(GHND, kGlobalBlockLimit + 1));
    EXPECT_EQ(layer::LiveGlobalBlocks(), 0u);
}

TEST(GlobalMemory, LockCountsShowInTheFlags) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DISCARDABLE, 32);
    void* first = GlobalLock(block);
    EXPECT_EQ(GlobalLock(block), first);
    EXPECT_EQ(GlobalLock(block), first);
    EXPECT_EQ(GlobalFlags(block), GMEM_DISCARDABLE | 3u);
    EXPECT_TRUE(GlobalUnlock(block));
    EXPECT_TRUE(GlobalUnlock(block));
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 1u);
    EXPECT_FALSE(GlobalUnlock(block));
    EXPECT_FALSE(GlobalUnlock(block));  // an extra unlock leaves the count at 0
    EXPECT_EQ(GlobalFlags(block), GMEM_DISCARDABLE);
    GlobalFree(block);
}

TEST(GlobalMemory, GrowingKeepsContentsAndFillsTheNewBytes) {
    struct Case {
        const char* name;
        UINT flags;
        BYTE added;
    };
    const Case cases[] = {{"zeroed", GMEM_MOVEABLE | GMEM_ZEROINIT, 0}, {"not zeroed", GMEM_MOVEABLE, 0xCC}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 8);
        std::memcpy(GlobalLock(block), "ABCDEFGH", 8);
        GlobalUnlock(block);
        // Shrinking and growing again must not bring the cut bytes back.
        ASSERT_EQ(GlobalReAlloc(block, 4, GMEM_MOVEABLE), block);
        ASSERT_EQ(GlobalReAlloc(block, 64, c.flags), block);
        EXPECT_EQ(GlobalSize(block), 64u);
        const char* memory = static_cast<const char*>(GlobalLock(block));
        EXPECT_EQ(std::string(memory, 4), "ABCD");
        EXPECT_TRUE(AllBytesAre(memory, 4, 64, c.added));
        GlobalUnlock(block);
        GlobalFree(block);
    }
}

TEST(GlobalMemory, ResizingALockedOrFixedBlock) {
    HGLOBAL block = GlobalAlloc(GHND, 16);
    char* memory = static_cast<char*>(GlobalLock(block));
    std::memcpy(memory, "locked", 7);

    // A locked block shrinks in place but grows only when the call lets it move.
    ASSERT_EQ(GlobalReAlloc(block, 10, 0), block);
    EXPECT_EQ(GlobalLock(block), memory);
    GlobalUnlock(block);
    EXPECT_FALSE(GlobalReAlloc(block, 100, GMEM_ZEROINIT));
    EXPECT_EQ(GlobalSize(block), 10u);
    ASSERT_EQ(GlobalReAlloc(block, 100, GMEM_MOVEABLE | GMEM_ZEROINIT), block);
    memory = static_cast<char*>(GlobalLock(block));
    EXPECT_STREQ(memory, "locked");
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 2u);  // the locks survive the move
    GlobalUnlock(block);
    GlobalUnlock(block);

    // A fixed block does not move by itself, even unlocked, until it is made moveable.
    HGLOBAL fixed = GlobalAlloc(GMEM_FIXED, 16);
    EXPECT_FALSE(GlobalReAlloc(fixed, 32, 0));
    ASSERT_EQ(GlobalReAlloc(fixed, 0, GMEM_MODIFY | GMEM_MOVEABLE), fixed);
    EXPECT_EQ(GlobalSize(fixed), 16u);
    EXPECT_EQ(GlobalReAlloc(fixed, 32, 0), fixed);
    EXPECT_EQ(GlobalSize(fixed), 32u);
    GlobalFree(fixed);
    GlobalFree(block);
}

TEST(GlobalMemory, ModifyAndDiscard) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 16);
    ASSERT_EQ(GlobalReAlloc(block, 999, GMEM_MODIFY | GMEM_DISCARDABLE), block);
    EXPECT_EQ(GlobalFlags(block), GMEM_DISCARDABLE);
    EXPECT_EQ(GlobalSize(block), 16u);
    ASSERT_EQ(GlobalReAlloc(block, 0, GMEM_MODIFY), block);
    EXPECT_EQ(GlobalFlags(block), 0u);

    // Size 0 discards an unlocked moveable block, never a locked one; it can be given memory again.
    GlobalLock(block);
    EXPECT_FALSE(GlobalReAlloc(block, 0, GMEM_MOVEABLE));
    GlobalUnlock(block);
    ASSERT_EQ(GlobalReAlloc(block, 0, GMEM_MOVEABLE), block);
    EXPECT_EQ(GlobalFlags(block), GMEM_DISCARDED);
    EXPECT_EQ(GlobalSize(block), 0u);
    EXPECT_EQ(GlobalLock(block), nullptr);
    ASSERT_EQ(GlobalReAlloc(block, 5, GMEM_MOVEABLE | GMEM_ZEROINIT), block);
    EXPECT_EQ(GlobalFlags(block), 0u);
    void* memory = GlobalLock(block);
    ASSERT_NE(memory, nullptr);
    EXPECT_TRUE(AllBytesAre(memory, 0, 5, 0));
    GlobalFree(block);

    HGLOBAL fixed = GlobalAlloc(GMEM_FIXED, 4);
    EXPECT_FALSE(GlobalReAlloc(fixed, 0, GMEM_MOVEABLE));  // a fixed block is never discarded
    GlobalFree(fixed);
}

TEST(GlobalMemory, StaleHandlesAreRejectedAndLiveBlocksCounted) {
    HGLOBAL a = GlobalAlloc(GHND, 8);
    HGLOBAL b = GlobalAlloc(GMEM_FIXED, 8);
    EXPECT_EQ(layer::LiveGlobalBlocks(), 2u);
    GlobalLock(b);
    EXPECT_EQ(GlobalFree(b), nullptr);  // a locked block is freed too
    EXPECT_EQ(layer::LiveGlobalBlocks(), 1u);

    // A freed handle is dead for every call and its number is not handed out again.
    EXPECT_EQ(GlobalFree(b), b);
    EXPECT_EQ(GlobalLock(b), nullptr);
    EXPECT_FALSE(GlobalUnlock(b));
    EXPECT_EQ(GlobalSize(b), 0u);
    EXPECT_EQ(GlobalFlags(b), GMEM_INVALID_HANDLE);
    EXPECT_FALSE(GlobalReAlloc(b, 16, GMEM_MOVEABLE));
    HGLOBAL c = GlobalAlloc(GHND, 8);
    EXPECT_NE(c, b);
    EXPECT_NE(c, a);
    EXPECT_EQ(GlobalSize(HGLOBAL::FromValue(0x7777)), 0u);
    EXPECT_EQ(GlobalLock(HGLOBAL{}), nullptr);

    EXPECT_EQ(GlobalFree(a), nullptr);
    EXPECT_EQ(GlobalFree(c), nullptr);
    EXPECT_EQ(layer::LiveGlobalBlocks(), 0u);

    GlobalAlloc(GHND, 8);
    layer::Reset();
    EXPECT_EQ(layer::LiveGlobalBlocks(), 0u);
}

}  // namespace
