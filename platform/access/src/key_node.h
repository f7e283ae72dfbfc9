// One B+tree node page seen through its key length: entries, searches, in-page edits and splits.
#pragma once

#include <cstdint>
#include <string>

#include "key_format.h"

namespace engine {

// An entry as the tree orders it: the key padded with zeros to the key length, then the record
// number, both compared unsigned.
struct Entry {
    std::string key;
    std::uint32_t number = 0;
    friend bool operator==(const Entry&, const Entry&) = default;
};
// <0, 0, >0 as a is before, equal to or after b.
int CompareEntries(const Entry& a, const Entry& b);

// The key bytes as the tree stores them: up to the first zero byte or the key length, zero-padded.
std::string PaddedKey(const char* key, std::uint16_t keyLength);

// True when the page holds a node of the expected type at this page number whose counts and
// links stay inside the file: the only pages the tree goes on to read.
bool NodeIsSound(const PageBytes& page, std::uint32_t pageNumber, NodeType expected,
                 std::uint16_t keyLength, std::uint32_t pageCount);

class Node {
public:
    Node(PageBytes& bytes, std::uint16_t keyLength) : bytes_(bytes), keyLength_(keyLength) {}

    void Init(std::uint32_t self, NodeType type, std::uint32_t link);

    NodeType type() const { return static_cast<NodeType>(Header().type); }
    std::size_t count() const { return Header().count; }
    std::uint32_t link() const { return Header().link; }
    void set_link(std::uint32_t link);
    void set_count(std::size_t count);
    std::size_t capacity() const { return NodeCapacity(type(), keyLength_); }
    bool full() const { return count() >= capacity(); }

    Entry EntryAt(std::size_t i) const;
    // The child right of separator i (internal nodes).
    std::uint32_t ChildAt(std::size_t i) const;
    // The child to descend into for a slot from UpperBound: link for 0, else right of slot - 1.
    std::uint32_t ChildFor(std::size_t slot) const { return slot == 0 ? link() : ChildAt(slot - 1); }

    // First slot whose entry is >= e, and first whose entry is > e.
    std::size_t LowerBound(const Entry& e) const;
    std::size_t UpperBound(const Entry& e) const;

    // In-page edits; InsertAt needs room (not full()).
    void InsertAt(std::size_t i, const Entry& e, std::uint32_t child = 0);
    void RemoveAt(std::size_t i);

    // Inserts into this full node at slot i, keeping the lower half here and putting the upper half
    // into right, an empty node of the same type. Returns the separator for the parent: a leaf's is
    // right's first entry; an internal node's is its middle entry, whose child becomes right's link.
    Entry InsertSplitting(std::size_t i, const Entry& e, std::uint32_t child, Node& right);

private:
    NodeHeader Header() const;
    void SetHeader(const NodeHeader& header);
    std::size_t stride() const { return EntryStride(type(), keyLength_); }
    std::uint8_t* At(std::size_t i) { return bytes_.data() + sizeof(NodeHeader) + i * stride(); }
    const std::uint8_t* At(std::size_t i) const { return bytes_.data() + sizeof(NodeHeader) + i * stride(); }
    int Compare(std::size_t i, const Entry& e) const;
    void Encode(std::uint8_t* out, const Entry& e, std::uint32_t child) const;

    PageBytes& bytes_;
    std::uint16_t keyLength_;
};

}  // namespace engine
