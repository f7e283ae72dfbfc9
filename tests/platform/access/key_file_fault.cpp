// The engine's tree checker over a key file read into memory.
#include "key_file_fault.h"

#include <cstring>
#include <vector>

#include "engine_test_files.h"
#include "key_format.h"
#include "key_tree.h"
#include "key_tree_check.h"

namespace engine_test {
namespace {

// A key file's pages held in memory; the checker only reads.
class PagesInMemory : public engine::PageIo {
public:
    // Only a reference is kept, so the vector must outlive this object.
    explicit PagesInMemory(const std::vector<std::uint8_t>& file) : file_(file) {}

    bool Read(std::uint32_t page, engine::PageBytes& out) override {
        const std::size_t start = static_cast<std::size_t>(page) * engine::kPageSize;
        // The whole page must lie within the file; a page number past the end, or a page cut
        // short, fails here instead of copying beyond the vector.
        if (start + engine::kPageSize > file_.size()) return false;
        std::memcpy(out.data(), file_.data() + start, out.size());
        return true;
    }
    bool Write(std::uint32_t, const engine::PageBytes&) override { return false; }

private:
    const std::vector<std::uint8_t>& file_;
};

}  // namespace

// Takes the file in stages, header first, and answers with the first one that fails; the tree is
// read only under a header found sound.
std::string KeyFileFault(const std::string& path) {
    std::vector<std::uint8_t> file = ReadBytes(path);
    engine::KeyFileHeader header;
    if (file.size() < sizeof header) return "no header";
    std::memcpy(&header, file.data(), sizeof header);
    // The real file size goes in before the soundness test, so that test and the tree's shape both
    // see the header as this call leaves it.
    engine::BoundByFile(header, file.size());
    if (!engine::HeaderIsSound(header)) return "an unsound header";
    PagesInMemory pages(file);
    return engine::TreeFault(pages, engine::ShapeOf(header));
}

}  // namespace engine_test
