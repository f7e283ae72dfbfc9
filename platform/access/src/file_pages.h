// Key file pages read with pread and written with pwrite. Pages read in one call may be kept for
// the next only while the file's change counter is the one they were read under: every writer
// raises it, so an unchanged counter means unchanged pages. A handle keeps at most kPageBudget
// pages (64 MiB, a key file of about a million 40-byte keys): when the budget is spent the leaf
// kept longest goes, and when internal nodes alone fill it, everything. Kept pages are read in
// place, and a page checked once as a node is not checked again while it is kept unchanged. A
// closed handle's pages can be handed to the next handle of the same file (see page_shelf.h).
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "key_tree.h"
#include "operation.h"
#include "posix_file.h"

namespace engine {

// The pages a handle keeps, by page number, with the change counter they were read under.
class KeptPages {
public:
    KeptPages() = default;
    // A set moved from is empty.
    KeptPages(KeptPages&& other) noexcept { *this = std::move(other); }
    KeptPages& operator=(KeptPages&& other) noexcept {
        blocks_ = std::move(other.blocks_);
        leafOrder_ = std::move(other.leafOrder_);
        internalCount_ = std::exchange(other.internalCount_, 0);
        leafCount_ = std::exchange(other.leafCount_, 0);
        counter_ = other.counter_;
        other.blocks_.clear();
        other.leafOrder_.clear();
        return *this;
    }
    std::size_t Count() const { return internalCount_ + leafCount_; }
    std::uint64_t Counter() const { return counter_; }

private:
    friend class FilePages;
    struct Page {
        PageBytes bytes;
        bool internal = false;
        // Found sound as a node of this type in a tree of this many pages (0: not checked).
        NodeType soundAs = NodeType::Leaf;
        std::uint32_t soundUnder = 0;
    };
    // In blocks of page numbers made as their first page is kept: a handle that keeps a few pages
    // of a large file holds a few small blocks.
    static constexpr std::uint32_t kBlockPages = 256;
    using Block = std::array<std::unique_ptr<Page>, kBlockPages>;

    std::vector<std::unique_ptr<Block>> blocks_;
    // How many pages there are of each kind.
    std::size_t internalCount_ = 0;
    std::size_t leafCount_ = 0;
    // The kept leaves, oldest first (a page met again may be listed twice).
    std::deque<std::uint32_t> leafOrder_;
    std::uint64_t counter_ = 0;
};

class FilePages : public PageIo {
public:
    static constexpr std::size_t kPageBudget = 16384;

    explicit FilePages(const PosixFile& file) : file_(file) {}

    // Call with the counter read from the header, under the lock, before any page is read.
    void Sync(std::uint64_t changeCounter);
    // After this handle's own change: the kept pages are what it wrote, now under the new counter.
    void Advance(std::uint64_t changeCounter) { kept_.counter_ = changeCounter; }
    void Forget();
    // The kept pages leave with their counter (none unless the handle is in step with the file);
    // pages received are held under theirs, until a Sync under another counter.
    KeptPages Release();
    void Receive(KeptPages pages);
    // True when the kept pages are those of the file at this counter.
    bool Holds(std::uint64_t changeCounter) const { return synced_ && kept_.counter_ == changeCounter; }

    // While set, only kept pages are read: a page not kept fails the read, and Missed() tells.
    void ServeKeptOnly(bool only) {
        keptOnly_ = only;
        missed_ = false;
    }
    bool Missed() const { return missed_; }
    // While set above 1, a page not kept is read with its neighbours, in a run of this many pages
    // aligned to the run's length below pageCount, and those not kept are kept while the budget
    // has room: a handle kept open warms up in a fraction of the reads.
    void ReadAhead(std::uint32_t pages, std::uint32_t pageCount) {
        readAhead_ = pages;
        pageCount_ = pageCount;
    }
    // While set, each page's old contents go to the operation before the page is written.
    void KeepFor(Operation* op) { op_ = op; }

    bool Read(std::uint32_t page, PageBytes& out) override;
    // A page not kept is read straight into the page kept, and a kept page is given in place.
    const PageBytes* Fetch(std::uint32_t page, PageBytes& scratch) override;
    bool Write(std::uint32_t page, const PageBytes& bytes) override;
    const PageBytes* SoundKept(std::uint32_t page, NodeType type, std::uint32_t pageCount) override;
    void NoteSound(std::uint32_t page, NodeType type, std::uint32_t pageCount) override;

private:
    using KeptPage = KeptPages::Page;
    static constexpr std::uint32_t kBlockPages = KeptPages::kBlockPages;
    KeptPage* Kept(std::uint32_t page) const {
        const std::size_t block = page / kBlockPages;
        return block < kept_.blocks_.size() && kept_.blocks_[block] ? (*kept_.blocks_[block])[page % kBlockPages].get()
                                                                   : nullptr;
    }
    std::unique_ptr<KeptPage>& Slot(std::uint32_t page);
    void Keep(std::uint32_t page, const PageBytes& bytes);
    // Keeps the page read into kept, making room within the budget.
    KeptPage* Adopt(std::uint32_t page, std::unique_ptr<KeptPage> kept);
    void Drop(std::uint32_t page);
    void DropAll();
    // Reads the run of pages holding the page, keeping the others; false when the run cannot be read.
    bool ReadRun(std::uint32_t page, PageBytes& out);

    const PosixFile& file_;
    Operation* op_ = nullptr;
    bool synced_ = false;
    bool keptOnly_ = false;
    bool missed_ = false;
    std::uint32_t readAhead_ = 1;
    std::uint32_t pageCount_ = 0;
    std::vector<PageBytes> run_;
    KeptPages kept_;
};

}  // namespace engine
