// The process's shelf of closed key files' pages.
#include "page_shelf.h"

#include <utility>

namespace engine {

PageShelf& PageShelf::OfProcess() {
    // Never destroyed: handles that static destructors close at exit still put their pages here.
    static PageShelf* const shelf = new PageShelf(FilePages::kPageBudget);
    return *shelf;
}

// Runs with mutex_ already held by Put or Take. The order matters: the count is read before the
// pages are moved out, and the index entry is erased while the list node that holds its key still
// exists.
KeptPages PageShelf::Remove(Sets::iterator it) {
    pageCount_ -= it->pages.Count();
    KeptPages pages = std::move(it->pages);
    byFile_.erase(it->file);
    sets_.erase(it);
    return pages;
}

void PageShelf::Put(const FileIdentity& file, ChangeTime changed, KeptPages pages) {
    // A set larger than the whole budget must stop here: the loop below would empty the list and
    // then step back from its end.
    if (pages.Count() == 0 || pages.Count() > budget_) return;
    std::lock_guard<std::mutex> hold(mutex_);
    // The file's old set goes first, so its pages don't count against the budget and push out
    // other files' sets.
    if (auto found = byFile_.find(file); found != byFile_.end()) Remove(found->second);
    while (pageCount_ + pages.Count() > budget_) Remove(std::prev(sets_.end()));
    pageCount_ += pages.Count();
    sets_.push_front(Shelved{file, changed, std::move(pages)});
    byFile_[file] = sets_.begin();
}

KeptPages PageShelf::Take(const FileIdentity& file, ChangeTime changed, std::uint64_t counter) {
    std::lock_guard<std::mutex> hold(mutex_);
    auto found = byFile_.find(file);
    if (found == byFile_.end()) return {};
    // Compared before Remove, which destroys the node that found points to.
    const bool current = found->second->changed == changed;
    KeptPages pages = Remove(found->second);
    return current && pages.Counter() == counter ? std::move(pages) : KeptPages();
}

std::size_t PageShelf::PageCount() const {
    std::lock_guard<std::mutex> hold(mutex_);
    return pageCount_;
}

}  // namespace engine
