// The page source of an open key file.
#include "file_pages.h"

#include <cstring>

namespace engine {

void FilePages::Sync(std::uint64_t changeCounter) {
    if (!synced_ || changeCounter != counter_) Forget();
    synced_ = true;
    counter_ = changeCounter;
}

void FilePages::Forget() {
    synced_ = false;
    internal_.clear();
    leaves_.clear();
    leafOrder_.clear();
}

void FilePages::Keep(std::uint32_t page, const PageBytes& bytes) {
    NodeHeader header;
    std::memcpy(&header, bytes.data(), sizeof header);
    const bool internal = header.type == static_cast<std::uint8_t>(NodeType::Internal);
    (internal ? leaves_ : internal_).erase(page);
    auto& kept = internal ? internal_ : leaves_;
    if (auto it = kept.find(page); it != kept.end()) {
        it->second = bytes;
        return;
    }
    while (internal_.size() + leaves_.size() >= kPageBudget && !leafOrder_.empty()) {
        leaves_.erase(leafOrder_.front());
        leafOrder_.pop_front();
    }
    if (internal_.size() + leaves_.size() >= kPageBudget) {
        internal_.clear();
        leaves_.clear();
        leafOrder_.clear();
    }
    kept[page] = bytes;
    if (!internal) leafOrder_.push_back(page);
}

bool FilePages::Read(std::uint32_t page, PageBytes& out) {
    if (auto it = leaves_.find(page); it != leaves_.end()) {
        out = it->second;
        return true;
    }
    if (auto it = internal_.find(page); it != internal_.end()) {
        out = it->second;
        return true;
    }
    if (keptOnly_) {
        missed_ = true;
        return false;
    }
    if (!file_.ReadAt(out.data(), out.size(), static_cast<off_t>(page) * kPageSize)) return false;
    Keep(page, out);
    return true;
}

bool FilePages::Write(std::uint32_t page, const PageBytes& bytes) {
    const off_t offset = static_cast<off_t>(page) * kPageSize;
    // A kept page is the file's page under the lock: the journal takes it without a read.
    const PageBytes* old = nullptr;
    if (auto it = leaves_.find(page); it != leaves_.end()) old = &it->second;
    if (auto it = internal_.find(page); it != internal_.end()) old = &it->second;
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
