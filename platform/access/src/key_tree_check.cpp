// The B+tree's invariants. The node checks are cheap enough to run on every change the engine
// makes; the tree walk reads every page and is for tests.
#include "key_tree_check.h"

#include <memory>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine {

bool InOrder(const Node& node) {
    for (std::size_t i = 1; i < node.count(); ++i) {
        if (CompareEntries(node.EntryAt(i - 1), node.EntryAt(i)) >= 0) return false;
    }
    return true;
}

bool FitsAt(const Node& node, std::size_t slot, const Entry& e) {
    if (slot > node.count()) return false;
    if (slot > 0 && CompareEntries(node.EntryAt(slot - 1), e) >= 0) return false;
    return slot == node.count() || CompareEntries(e, node.EntryAt(slot)) < 0;
}

bool SplitIsSound(const Node& left, const Node& right, const Entry& separator, std::size_t total) {
    const bool leaf = left.type() == NodeType::Leaf;
    if (right.type() != left.type() || left.count() != total / 2) return false;
    if (left.count() + right.count() + (leaf ? 0 : 1) != total) return false;
    if (left.count() == 0 || right.count() == 0 || left.count() > left.capacity() ||
        right.count() > right.capacity()) return false;
    return leaf ? right.EntryAt(0) == separator : right.link() != 0;
}

bool SplitKeepsOrder(const Node& left, const Node& right, const Entry& separator) {
    if (!InOrder(left) || !InOrder(right)) return false;
    if (left.count() > 0 && CompareEntries(left.EntryAt(left.count() - 1), separator) >= 0) return false;
    if (right.count() == 0) return true;
    int first = CompareEntries(right.EntryAt(0), separator);
    return left.type() == NodeType::Leaf ? first == 0 : first > 0;
}

namespace {

// Entries a subtree may hold: from low on, before high; an absent bound is open.
struct Range {
    std::optional<Entry> low;
    std::optional<Entry> high;
    bool Holds(const Entry& e) const {
        return (!low || CompareEntries(*low, e) <= 0) && (!high || CompareEntries(e, *high) < 0);
    }
};

class TreeWalk {
public:
    TreeWalk(PageIo& io, const TreeShape& shape) : io_(io), shape_(shape) {}

    std::string Run() {
        if (shape_.height < 1 || shape_.height > kMaxHeight) return "height " + std::to_string(shape_.height) + " out of range";
        if (!Walk(shape_.root, shape_.height, Range{})) return fault_;
        for (std::size_t i = 0; i < leaves_.size(); ++i) {
            std::uint32_t next = i + 1 < leaves_.size() ? leaves_[i + 1].first : 0;
            if (leaves_[i].second != next) {
                return "leaf " + std::to_string(leaves_[i].first) + " links to " + std::to_string(leaves_[i].second) +
                       ", not to the next leaf " + std::to_string(next);
            }
        }
        if (entries_ != shape_.entryCount) {
            return "the leaves hold " + std::to_string(entries_) + " entries, the header counts " +
                   std::to_string(shape_.entryCount);
        }
        return {};
    }

private:
    bool Fail(std::uint32_t page, const std::string& what) {
        fault_ = "page " + std::to_string(page) + ": " + what;
        return false;
    }

    // The subtree at page, level levels deep (1: a leaf), holding only entries of the range.
    bool Walk(std::uint32_t page, std::uint32_t level, const Range& range) {
        const NodeType type = level == 1 ? NodeType::Leaf : NodeType::Internal;
        if (page == 0 || page >= shape_.pageCount) return Fail(page, "outside the file");
        if (!met_.insert(page).second) return Fail(page, "reached twice");
        auto bytes = std::make_unique<PageBytes>();
        if (!io_.Read(page, *bytes)) return Fail(page, "unreadable");
        if (!NodeIsSound(*bytes, page, type, shape_.keyLength, shape_.pageCount)) {
            return Fail(page, level == 1 ? "not a sound leaf at the leaf level" : "not a sound internal node at its level");
        }
        const Node node(*bytes, shape_.keyLength);
        if (!InOrder(node)) return Fail(page, "entries out of order");
        for (std::size_t i = 0; i < node.count(); ++i) {
            if (!range.Holds(node.EntryAt(i))) return Fail(page, "an entry outside the range of its parent's separators");
        }
        if (type == NodeType::Leaf) {
            leaves_.emplace_back(page, node.link());
            entries_ += node.count();
            return true;
        }
        if (node.count() == 0) return Fail(page, "an internal node without separators");
        if (!Walk(node.link(), level - 1, Range{range.low, node.EntryAt(0)})) return false;
        for (std::size_t i = 0; i < node.count(); ++i) {
            std::optional<Entry> high = i + 1 < node.count() ? std::optional<Entry>(node.EntryAt(i + 1)) : range.high;
            if (!Walk(node.ChildAt(i), level - 1, Range{node.EntryAt(i), std::move(high)})) return false;
        }
        return true;
    }

    PageIo& io_;
    const TreeShape& shape_;
    std::unordered_set<std::uint32_t> met_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> leaves_;  // page and link, in key order
    std::uint64_t entries_ = 0;
    std::string fault_;
};

}  // namespace

std::string TreeFault(PageIo& io, const TreeShape& shape) { return TreeWalk(io, shape).Run(); }

}  // namespace engine
