// The page source of an open key file.
#include "file_pages.h"

#include <algorithm>
#include <cstring>

namespace engine {

void FilePages::Sync(std::uint64_t changeCounter) {
    if (!synced_ || changeCounter != kept_.counter_) Forget();
    synced_ = true;
    kept_.counter_ = changeCounter;
}

void FilePages::Forget() {
    synced_ = false;
    DropAll();
}

KeptPages FilePages::Release() {
    KeptPages released = synced_ ? std::move(kept_) : KeptPages();
    Forget();
    return released;
}

void FilePages::Receive(KeptPages pages) {
    kept_ = std::move(pages);
    synced_ = kept_.Count() > 0;
}

void FilePages::DropAll() {
    const std::uint64_t counter = kept_.counter_;
    kept_ = KeptPages();
    kept_.counter_ = counter;
}

std::unique_ptr<FilePages::KeptPage>& FilePages::Slot(std::uint32_t page) {
    std::vector<std::unique_ptr<KeptPages::Block>>& blocks = kept_.blocks_;
    const std::size_t block = page / kBlockPages;
    if (block >= blocks.size()) blocks.resize(block + 1);
    if (!blocks[block]) blocks[block] = std::make_unique<KeptPages::Block>();
    return (*blocks[block])[page % kBlockPages];
}

void FilePages::Drop(std::uint32_t page) {
    if (KeptPage* kept = Kept(page)) {
        --(kept->internal ? kept_.internalCount_ : kept_.leafCount_);
        Slot(page).reset();
    }
}

namespace {

bool IsInternal(const PageBytes& bytes) {
    NodeHeader header;
    std::memcpy(&header, bytes.data(), sizeof header);
    return header.type == static_cast<std::uint8_t>(NodeType::Internal);
}

}  // namespace

void FilePages::Keep(std::uint32_t page, const PageBytes& bytes) {
    if (KeptPage* kept = Kept(page); kept != nullptr && kept->internal == IsInternal(bytes)) {
        kept->bytes = bytes;
        kept->soundUnder = 0;
        return;
    }
    std::unique_ptr<KeptPage> kept(new KeptPage);
    kept->bytes = bytes;
    Adopt(page, std::move(kept));
}

FilePages::KeptPage* FilePages::Adopt(std::uint32_t page, std::unique_ptr<KeptPage> kept) {
    const bool internal = kept->internal = IsInternal(kept->bytes);
    Drop(page);
    while (kept_.Count() >= kPageBudget && !kept_.leafOrder_.empty()) {
        // A listed page kept again as an internal node stays.
        const std::uint32_t oldestLeaf = kept_.leafOrder_.front();
        if (KeptPage* oldest = Kept(oldestLeaf); oldest != nullptr && !oldest->internal) Drop(oldestLeaf);
        kept_.leafOrder_.pop_front();
    }
    if (kept_.Count() >= kPageBudget) DropAll();
    KeptPage* adopted = kept.get();
    Slot(page) = std::move(kept);
    ++(internal ? kept_.internalCount_ : kept_.leafCount_);
    if (!internal) kept_.leafOrder_.push_back(page);
    return adopted;
}

const PageBytes* FilePages::SoundKept(std::uint32_t page, NodeType type, std::uint32_t pageCount) {
    // Sound in a smaller tree is sound in a larger one: every page it names is still inside.
    const KeptPage* kept = Kept(page);
    if (kept == nullptr || kept->soundUnder == 0 || kept->soundAs != type || kept->soundUnder > pageCount) {
        return nullptr;
    }
    return &kept->bytes;
}

void FilePages::NoteSound(std::uint32_t page, NodeType type, std::uint32_t pageCount) {
    if (KeptPage* kept = Kept(page)) {
        kept->soundAs = type;
        kept->soundUnder = pageCount;
    }
}

bool FilePages::Read(std::uint32_t page, PageBytes& out) {
    const PageBytes* bytes = Fetch(page, out);
    if (bytes != nullptr && bytes != &out) out = *bytes;
    return bytes != nullptr;
}

const PageBytes* FilePages::Fetch(std::uint32_t page, PageBytes& scratch) {
    if (const KeptPage* kept = Kept(page)) return &kept->bytes;
    if (keptOnly_) {
        missed_ = true;
        return nullptr;
    }
    if (readAhead_ > 1 && page < pageCount_ && ReadRun(page, scratch)) return &scratch;
    // Left uninitialised: the read fills it.
    std::unique_ptr<KeptPage> kept(new KeptPage);
    if (!file_.ReadAt(kept->bytes.data(), kept->bytes.size(), static_cast<off_t>(page) * kPageSize)) return nullptr;
    return &Adopt(page, std::move(kept))->bytes;
}

bool FilePages::ReadRun(std::uint32_t page, PageBytes& out) {
    const std::uint32_t first = page - page % readAhead_;
    const std::uint32_t count = std::min(readAhead_, pageCount_ - first);
    run_.resize(count);
    if (!file_.ReadAt(run_.data(), count * sizeof(PageBytes), static_cast<off_t>(first) * kPageSize)) return false;
    out = run_[page - first];
    Keep(page, out);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (kept_.Count() >= kPageBudget) break;
        if (first + i != page && Kept(first + i) == nullptr) Keep(first + i, run_[i]);
    }
    return true;
}

bool FilePages::Write(std::uint32_t page, const PageBytes& bytes) {
    const off_t offset = static_cast<off_t>(page) * kPageSize;
    // A kept page is the file's page under the lock: the journal takes it without a read.
    const KeptPage* kept = Kept(page);
    const PageBytes* old = kept != nullptr ? &kept->bytes : nullptr;
    if (op_ != nullptr && !op_->Keep(file_, offset, kPageSize, old != nullptr ? old->data() : nullptr)) {
        Forget();
        return false;
    }
    if (!file_.WriteAt(bytes.data(), bytes.size(), offset)) {
        Forget();
        return false;
    }
    Keep(page, bytes);
    return true;
}

}  // namespace engine
