// Feeds arbitrary bytes to the key tree as the node pages of a key file held in memory: a walk
// over every entry, then a search, an insert and a delete taken from the input.
// Any bad access or undefined behaviour is a finding; failure results are expected.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "key_format.h"
#include "key_tree.h"

namespace {

constexpr std::uint32_t kMaxPages = 32;

class MemoryPages : public engine::PageIo {
public:
    explicit MemoryPages(std::vector<std::uint8_t>& file) : file_(file) {}

    bool Read(std::uint32_t page, engine::PageBytes& out) override {
        if ((static_cast<std::size_t>(page) + 1) * engine::kPageSize > file_.size()) return false;
        std::memcpy(out.data(), file_.data() + static_cast<std::size_t>(page) * engine::kPageSize, out.size());
        return true;
    }

    bool Write(std::uint32_t page, const engine::PageBytes& bytes) override {
        if (page >= kMaxPages) return false;
        std::size_t end = (static_cast<std::size_t>(page) + 1) * engine::kPageSize;
        if (file_.size() < end) file_.resize(end);
        std::memcpy(file_.data() + static_cast<std::size_t>(page) * engine::kPageSize, bytes.data(), bytes.size());
        return true;
    }

private:
    std::vector<std::uint8_t>& file_;
};

}  // namespace

// The input: key length (2 bytes), height (1), key flag (1), probe record number (4), page count
// (4), then the bytes of pages 1, 2, ... (the last one zero-filled). The header page is made from
// these, so every run reaches the node pages; its page count is bounded by the file as a key
// file's is.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kPrefix = 12;
    if (size < kPrefix || size > kPrefix + (kMaxPages - 1) * engine::kPageSize) return 0;
    const std::size_t nodePages = std::max<std::size_t>(1, (size - kPrefix + engine::kPageSize - 1) / engine::kPageSize);

    engine::KeyFileHeader header{};
    std::memcpy(header.magic, engine::kKeyFileMagic, sizeof header.magic);
    header.version = engine::kKeyFileVersion;
    header.pageSize = engine::kPageSize;
    header.keyLength = static_cast<std::uint16_t>(1 + (data[0] | data[1] << 8) % engine::kMaxKeyLength);
    header.height = 1 + data[2] % 4;
    header.keyFlag = data[3] & 1;
    header.root = 1;
    std::uint32_t probeNumber;
    std::memcpy(&probeNumber, data + 4, sizeof probeNumber);
    std::memcpy(&header.pageCount, data + 8, sizeof header.pageCount);
    std::vector<std::uint8_t> file((1 + nodePages) * engine::kPageSize, 0);
    engine::BoundByFile(header, file.size());
    if (!engine::HeaderIsSound(header)) return 0;

    std::memcpy(file.data(), &header, sizeof header);
    std::memcpy(file.data() + engine::kPageSize, data + kPrefix, size - kPrefix);

    engine::TreeShape shape = engine::ShapeOf(header);
    MemoryPages pages(file);
    engine::KeyTree tree(pages, shape);

    // The probe key is the input's last bytes, so the fuzzer steers searches and edits too.
    std::size_t probeLength = std::min<std::size_t>(header.keyLength, size - kPrefix);
    std::string probeBytes(reinterpret_cast<const char*>(data + size - probeLength), probeLength);
    engine::Entry probe{engine::PaddedKey(probeBytes.c_str(), header.keyLength), probeNumber};

    engine::Position at;
    int r = tree.LowerBound(engine::Entry{std::string(header.keyLength, '\0'), 0}, &at);
    // Walks only move forward, so this ends long before the bound in any file.
    for (std::size_t steps = 0; r == 0 && steps <= file.size(); ++steps) r = tree.After(at, &at);
    tree.UpperBound(probe, &at);
    tree.Insert(probe, header.keyFlag == 0);
    tree.Erase(probe);
    tree.LowerBound(probe, &at);
    return 0;
}
