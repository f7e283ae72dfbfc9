// The on-disk form of a key file: 4 KiB pages, page 0 the file header, the others B+tree nodes.
// All numbers are little-endian.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace engine {

static_assert(std::endian::native == std::endian::little, "the file layouts are little-endian");

constexpr std::uint32_t kPageSize = 4096;
constexpr std::uint16_t kKeyFileVersion = 1;
constexpr std::uint16_t kMaxKeyLength = 1024;
// More levels than a file of 2^32 pages can hold: a larger height is damage.
constexpr std::uint32_t kMaxHeight = 24;
constexpr char kKeyFileMagic[4] = {'A', 'C', 'K', 'F'};
constexpr char kNodeMagic[4] = {'A', 'C', 'K', 'N'};

using PageBytes = std::array<std::uint8_t, kPageSize>;

#pragma pack(push, 1)
// Page 0. Every change to the tree ends by writing it with the change counter one higher.
struct KeyFileHeader {
    char magic[4];
    std::uint16_t version;
    std::uint16_t pageSize;
    std::uint16_t keyLength;
    std::uint16_t keyFlag;     // 0: equal keys refused
    std::uint32_t root;
    std::uint32_t height;      // 1: the root is a leaf
    std::uint32_t pageCount;   // pages in use, the header included; new pages go here
    std::uint64_t entryCount;
    std::uint64_t changeCounter;
};

// The start of every node page. Leaf entries are (key, record number); internal entries are
// (key, record number, child) separators, with link the child left of the first separator.
// A leaf's link is the next leaf, 0 for the last.
struct NodeHeader {
    char magic[4];
    std::uint32_t self;  // the page's own number, so a page found in the wrong place is damage
    std::uint8_t type;
    std::uint8_t reserved;
    std::uint16_t count;
    std::uint32_t link;
};
#pragma pack(pop)
// After the header on page 0: the name of the data file whose records the entries name, in the
// key file's own directory, NUL-padded; all zero when no operation has told it yet (files made
// before it was kept read that way).
constexpr std::size_t kIndexedFileOffset = 40;
constexpr std::size_t kIndexedFileSize = 64;
static_assert(sizeof(KeyFileHeader) == 40);
static_assert(offsetof(KeyFileHeader, root) == 12);
static_assert(offsetof(KeyFileHeader, changeCounter) == 32);
static_assert(sizeof(NodeHeader) == 16);
static_assert(offsetof(NodeHeader, count) == 10);

enum class NodeType : std::uint8_t { Leaf = 1, Internal = 2 };

constexpr std::size_t EntryStride(NodeType type, std::uint16_t keyLength) {
    return keyLength + (type == NodeType::Leaf ? 4u : 8u);
}
constexpr std::size_t NodeCapacity(NodeType type, std::uint16_t keyLength) {
    return (kPageSize - sizeof(NodeHeader)) / EntryStride(type, keyLength);
}
static_assert(NodeCapacity(NodeType::Internal, kMaxKeyLength) >= 3, "a split needs three separators");

}  // namespace engine
