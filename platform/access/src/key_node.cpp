// Node pages: entries are packed after the node header, each key bytes then a 32-bit record
// number, internal entries then a 32-bit child page.
#include "key_node.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace engine {
namespace {

std::uint32_t LoadU32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void StoreU32(std::uint8_t* p, std::uint32_t v) { std::memcpy(p, &v, sizeof v); }

}  // namespace

std::string PaddedKey(const char* key, std::uint16_t keyLength) {
    std::string padded(keyLength, '\0');
    if (key != nullptr) {
        for (std::size_t i = 0; i < keyLength && key[i] != '\0'; ++i) padded[i] = key[i];
    }
    return padded;
}

int CompareEntries(const Entry& a, const Entry& b) {
    std::size_t n = std::min(a.key.size(), b.key.size());
    if (int c = std::memcmp(a.key.data(), b.key.data(), n); c != 0) return c;
    if (a.key.size() != b.key.size()) return a.key.size() < b.key.size() ? -1 : 1;
    return a.number < b.number ? -1 : a.number > b.number ? 1 : 0;
}

bool NodeIsSound(const PageBytes& page, std::uint32_t pageNumber, NodeType expected,
                 std::uint16_t keyLength, std::uint32_t pageCount) {
    NodeHeader header;
    std::memcpy(&header, page.data(), sizeof header);
    if (std::memcmp(header.magic, kNodeMagic, sizeof header.magic) != 0 || header.self != pageNumber ||
        header.type != static_cast<std::uint8_t>(expected) || header.count > NodeCapacity(expected, keyLength)) {
        return false;
    }
    auto inFile = [&](std::uint32_t p) { return p >= 1 && p < pageCount; };
    if (expected == NodeType::Leaf) return header.link == 0 || inFile(header.link);
    if (!inFile(header.link)) return false;
    std::size_t stride = EntryStride(expected, keyLength);
    const std::uint8_t* entries = page.data() + sizeof(NodeHeader);
    for (std::size_t i = 0; i < header.count; ++i) {
        if (!inFile(LoadU32(entries + i * stride + keyLength + 4))) return false;
    }
    return true;
}

NodeHeader Node::Header() const {
    NodeHeader header;
    std::memcpy(&header, bytes_.data(), sizeof header);
    return header;
}

void Node::SetHeader(const NodeHeader& header) { std::memcpy(bytes_.data(), &header, sizeof header); }

void Node::Init(std::uint32_t self, NodeType type, std::uint32_t link) {
    bytes_.fill(0);
    NodeHeader h{};
    std::memcpy(h.magic, kNodeMagic, sizeof h.magic);
    h.self = self;
    h.type = static_cast<std::uint8_t>(type);
    h.link = link;
    SetHeader(h);
}

void Node::set_link(std::uint32_t link) {
    NodeHeader h = Header();
    h.link = link;
    SetHeader(h);
}

void Node::set_count(std::size_t count) {
    NodeHeader h = Header();
    h.count = static_cast<std::uint16_t>(count);
    SetHeader(h);
}

Entry Node::EntryAt(std::size_t i) const {
    const std::uint8_t* p = At(i);
    return Entry{std::string(reinterpret_cast<const char*>(p), keyLength_), LoadU32(p + keyLength_)};
}

std::uint32_t Node::ChildAt(std::size_t i) const { return LoadU32(At(i) + keyLength_ + 4); }

int Node::Compare(std::size_t i, const Entry& e) const {
    const std::uint8_t* p = At(i);
    if (int c = std::memcmp(p, e.key.data(), keyLength_); c != 0) return c;
    std::uint32_t number = LoadU32(p + keyLength_);
    return number < e.number ? -1 : number > e.number ? 1 : 0;
}

std::size_t Node::LowerBound(const Entry& e) const {
    std::size_t lo = 0, hi = count();
    while (lo < hi) {
        std::size_t mid = lo + (hi - lo) / 2;
        if (Compare(mid, e) < 0) lo = mid + 1; else hi = mid;
    }
    return lo;
}

std::size_t Node::UpperBound(const Entry& e) const {
    std::size_t lo = 0, hi = count();
    while (lo < hi) {
        std::size_t mid = lo + (hi - lo) / 2;
        if (Compare(mid, e) <= 0) lo = mid + 1; else hi = mid;
    }
    return lo;
}

void Node::Encode(std::uint8_t* out, const Entry& e, std::uint32_t child) const {
    std::memcpy(out, e.key.data(), keyLength_);
    StoreU32(out + keyLength_, e.number);
    if (type() == NodeType::Internal) StoreU32(out + keyLength_ + 4, child);
}

void Node::InsertAt(std::size_t i, const Entry& e, std::uint32_t child) {
    std::size_t n = count();
    std::memmove(At(i + 1), At(i), (n - i) * stride());
    Encode(At(i), e, child);
    set_count(n + 1);
}

void Node::RemoveAt(std::size_t i) {
    std::size_t n = count();
    std::memmove(At(i), At(i + 1), (n - i - 1) * stride());
    std::memset(At(n - 1), 0, stride());
    set_count(n - 1);
}

Entry Node::InsertSplitting(std::size_t i, const Entry& e, std::uint32_t child, Node& right) {
    const std::size_t n = count();
    const std::size_t s = stride();
    // All n + 1 entries in order, then cut.
    std::vector<std::uint8_t> all((n + 1) * s);
    std::memcpy(all.data(), At(0), i * s);
    Encode(all.data() + i * s, e, child);
    std::memcpy(all.data() + (i + 1) * s, At(i), (n - i) * s);

    const std::size_t total = n + 1;
    const std::size_t half = total / 2;
    const bool leaf = type() == NodeType::Leaf;
    // A leaf keeps [0, half) and gives [half, total); an internal node sends entry half up.
    const std::size_t rightFirst = leaf ? half : half + 1;
    const std::uint8_t* middle = all.data() + half * s;
    Entry separator{std::string(reinterpret_cast<const char*>(middle), keyLength_), LoadU32(middle + keyLength_)};
    if (!leaf) right.set_link(LoadU32(middle + keyLength_ + 4));

    std::memset(At(0), 0, n * s);
    std::memcpy(At(0), all.data(), half * s);
    set_count(half);
    std::memcpy(right.At(0), all.data() + rightFirst * s, (total - rightFirst) * s);
    right.set_count(total - rightFirst);
    return separator;
}

}  // namespace engine
