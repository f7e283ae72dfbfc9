// Key file pages read with pread and written with pwrite. Pages read in one call may be kept for
// the next only while the file's change counter is the one they were read under: every writer
// raises it, so an unchanged counter means unchanged pages. A handle keeps at most kPageBudget
// pages (64 MiB, a key file of about a million 40-byte keys): when the budget is spent the leaf
// kept longest goes, and when internal nodes alone fill it, everything.
#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "key_tree.h"
#include "operation.h"
#include "posix_file.h"

namespace engine {

class FilePages : public PageIo {
public:
    static constexpr std::size_t kPageBudget = 16384;

    explicit FilePages(const PosixFile& file) : file_(file) {}

    // Call with the counter read from the header, under the lock, before any page is read.
    void Sync(std::uint64_t changeCounter);
    // After this handle's own change: the kept pages are what it wrote, now under the new counter.
    void Advance(std::uint64_t changeCounter) { counter_ = changeCounter; }
    void Forget();
    // True when the kept pages are those of the file at this counter.
    bool Holds(std::uint64_t changeCounter) const { return synced_ && counter_ == changeCounter; }

    // While set, only kept pages are read: a page not kept fails the read, and Missed() tells.
    void ServeKeptOnly(bool only) {
        keptOnly_ = only;
        missed_ = false;
    }
    bool Missed() const { return missed_; }
    // While set, each page's old contents go to the operation before the page is written.
    void KeepFor(Operation* op) { op_ = op; }

    bool Read(std::uint32_t page, PageBytes& out) override;
    bool Write(std::uint32_t page, const PageBytes& bytes) override;

private:
    void Keep(std::uint32_t page, const PageBytes& bytes);

    const PosixFile& file_;
    Operation* op_ = nullptr;
    bool synced_ = false;
    bool keptOnly_ = false;
    bool missed_ = false;
    std::uint64_t counter_ = 0;
    std::unordered_map<std::uint32_t, PageBytes> internal_;
    std::unordered_map<std::uint32_t, PageBytes> leaves_;
    // The kept leaves, oldest first (a page met again may be listed twice).
    std::deque<std::uint32_t> leafOrder_;
};

}  // namespace engine
