// Searches, inserts and deletes on the B+tree. Internal separators send entries equal to them
// right, so an entry e lives in the child left of the first separator greater than e.
#include "key_tree.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "access_check.h"
#include "host/access.h"
#include "key_tree_check.h"

namespace engine {

bool HeaderIsSound(const KeyFileHeader& h) {
    return std::memcmp(h.magic, kKeyFileMagic, sizeof h.magic) == 0 && h.version == kKeyFileVersion &&
           h.pageSize == kPageSize && h.keyLength >= 1 && h.keyLength <= kMaxKeyLength && h.pageCount >= 2 &&
           h.root >= 1 && h.root < h.pageCount && h.height >= 1 && h.height <= kMaxHeight;
}

void BoundByFile(KeyFileHeader& h, std::uint64_t fileBytes) {
    h.pageCount = static_cast<std::uint32_t>(std::min<std::uint64_t>(h.pageCount, fileBytes / kPageSize));
}

TreeShape ShapeOf(const KeyFileHeader& h) {
    return TreeShape{h.keyLength, h.root, h.height, h.pageCount, h.entryCount};
}

void RecordChange(KeyFileHeader& h, const TreeShape& shape) {
    h.root = shape.root;
    h.height = shape.height;
    h.pageCount = shape.pageCount;
    h.entryCount = shape.entryCount;
    ++h.changeCounter;
}

int KeyTree::ViewNode(std::uint32_t page, NodeType type, PageBytes& buffer, const PageBytes*& view) {
    if (page == 0 || page >= shape_.pageCount) return ACCESS_DAMAGED;
    if ((view = io_.SoundKept(page, type, shape_.pageCount)) != nullptr) return ACCESS_OK;
    if ((view = io_.Fetch(page, buffer)) == nullptr) return ACCESS_IO_ERROR;
    if (!NodeIsSound(*view, page, type, shape_.keyLength, shape_.pageCount)) return ACCESS_DAMAGED;
    io_.NoteSound(page, type, shape_.pageCount);
    return ACCESS_OK;
}

int KeyTree::Write(std::uint32_t page, const PageBytes& bytes) {
    return io_.Write(page, bytes) ? ACCESS_OK : ACCESS_IO_ERROR;
}

int KeyTree::Descend(const Entry& e, std::vector<Level>* path, std::uint32_t* leaf, PageBytes& buffer,
                     const PageBytes*& leafView) {
    if (shape_.height < 1 || shape_.height > kMaxHeight) return ACCESS_DAMAGED;
    std::uint32_t page = shape_.root;
    // The pages above the current one: a page met again on the way down is damage.
    std::uint32_t above[kMaxHeight];
    std::uint32_t depth = 0;
    // The leaf's buffer holds each level above it on the way down that the source does not keep.
    for (std::uint32_t level = shape_.height; level > 1; --level) {
        const PageBytes* view = nullptr;
        if (int r = ViewNode(page, NodeType::Internal, buffer, view); r != ACCESS_OK) return r;
        const Node node = Reading(*view);
        std::size_t slot = node.UpperBound(e);
        if (path != nullptr) path->push_back(Level{page, *view, slot});
        above[depth++] = page;
        page = node.ChildFor(slot);
        if (std::find(above, above + depth, page) != above + depth) return ACCESS_DAMAGED;
    }
    *leaf = page;
    return ViewNode(page, NodeType::Leaf, buffer, leafView);
}

int KeyTree::ScanFrom(std::uint32_t leaf, std::size_t slot, PageBytes& buffer, const PageBytes* leafView,
                      Position* out) {
    // Each hop goes to a leaf not yet met on this walk: a chain that comes back to one loops.
    // The leaves met are kept from the first hop on, so a walk that stays on its leaf keeps none.
    std::unordered_set<std::uint32_t> met;
    for (;;) {
        const Node node = Reading(*leafView);
        if (slot < node.count()) {
            *out = Position{node.EntryAt(slot), leaf, slot};
            return ACCESS_OK;
        }
        if (node.link() == 0) return ACCESS_NOT_FOUND;
        if (met.empty()) met.insert(leaf);
        leaf = node.link();
        slot = 0;
        if (!met.insert(leaf).second) return ACCESS_DAMAGED;
        if (int r = ViewNode(leaf, NodeType::Leaf, buffer, leafView); r != ACCESS_OK) return r;
    }
}

int KeyTree::Seek(const Entry& e, bool strictlyAfter, Position* out, PageBytes& buffer, const PageBytes*& leafView) {
    std::uint32_t leaf = 0;
    if (int r = Descend(e, nullptr, &leaf, buffer, leafView); r != ACCESS_OK) return r;
    const Node node = Reading(*leafView);
    int r = ScanFrom(leaf, strictlyAfter ? node.UpperBound(e) : node.LowerBound(e), buffer, leafView, out);
    return r == ACCESS_OK ? CheckBeyond(e, strictlyAfter, *out) : r;
}

int KeyTree::CheckBeyond(const Entry& from, bool strictlyAfter, const Position& found) {
    // Out of order only in a damaged file (unsorted page, looping chain); refusing it there keeps
    // every walk moving forward, so a walk always ends.
    int c = CompareEntries(found.entry, from);
    return c > 0 || (c == 0 && !strictlyAfter) ? ACCESS_OK : ACCESS_DAMAGED;
}

int KeyTree::LowerBound(const Entry& e, Position* out) {
    PageBytes buffer;
    const PageBytes* view = nullptr;
    return Seek(e, false, out, buffer, view);
}

int KeyTree::UpperBound(const Entry& e, Position* out) {
    PageBytes buffer;
    const PageBytes* view = nullptr;
    return Seek(e, true, out, buffer, view);
}

int KeyTree::After(const Position& at, Position* out) {
    PageBytes buffer;
    const PageBytes* view = nullptr;
    if (int r = ViewNode(at.leaf, NodeType::Leaf, buffer, view); r != ACCESS_OK) return r;
    int r = ScanFrom(at.leaf, at.slot + 1, buffer, view, out);
    return r == ACCESS_OK ? CheckBeyond(at.entry, true, *out) : r;
}

bool KeyTree::NewPage(std::uint32_t* page) {
    if (shape_.pageCount == UINT32_MAX) return false;
    *page = shape_.pageCount++;
    return true;
}

int KeyTree::Insert(const Entry& e, bool refuseEqualKey) {
    PageBytes bytes;
    const PageBytes* view = nullptr;
    if (refuseEqualKey) {
        // The first entry with the key, wherever its run starts.
        Position found;
        int seek = Seek(Entry{e.key, 0}, false, &found, bytes, view);
        if (seek == ACCESS_OK && found.entry.key == e.key) return ACCESS_DUPLICATE;
        if (seek != ACCESS_OK && seek != ACCESS_NOT_FOUND) return seek;
    }
    std::vector<Level> path;
    path.reserve(std::min(shape_.height, kMaxHeight));
    std::uint32_t leaf = 0;
    if (int r = Descend(e, &path, &leaf, bytes, view); r != ACCESS_OK) return r;
    ACCESS_CHECK(path.size() + 1 == shape_.height);
    Own(bytes, view);
    Node node(bytes, shape_.keyLength);
    // Entries of later leaves are above the separator that bounds this leaf, so e itself can only
    // be here.
    std::size_t slot = node.LowerBound(e);
    if (slot < node.count() && node.EntryAt(slot) == e) return ACCESS_DUPLICATE;
    // The search places e between its neighbours even on a page that is out of order.
    ACCESS_CHECK(FitsAt(node, slot, e));
    ++shape_.entryCount;
    if (!node.full()) {
        node.InsertAt(slot, e);
        return Write(leaf, bytes);
    }
    std::uint32_t rightPage = 0;
    if (!NewPage(&rightPage)) return ACCESS_IO_ERROR;
    PageBytes rightBytes;
    Node right(rightBytes, shape_.keyLength);
    right.Init(rightPage, NodeType::Leaf, node.link());
    const std::size_t total = node.count() + 1;
    // Order is the split's to keep only where the page read was in order.
    const bool ordered = layer::kCheckInvariants && InOrder(node);
    Entry separator = node.InsertSplitting(slot, e, 0, right);
    ACCESS_CHECK(SplitIsSound(node, right, separator, total));
    ACCESS_CHECK(!ordered || SplitKeepsOrder(node, right, separator));
    node.set_link(rightPage);
    if (int r = Write(rightPage, rightBytes); r != ACCESS_OK) return r;
    if (int r = Write(leaf, bytes); r != ACCESS_OK) return r;
    return InsertIntoParents(path, std::move(separator), rightPage);
}

int KeyTree::InsertIntoParents(std::vector<Level>& path, Entry separator, std::uint32_t child) {
    for (; !path.empty(); path.pop_back()) {
        Level& level = path.back();
        Node parent(level.bytes, shape_.keyLength);
        if (!parent.full()) {
            parent.InsertAt(level.slot, separator, child);
            return Write(level.page, level.bytes);
        }
        std::uint32_t rightPage = 0;
        if (!NewPage(&rightPage)) return ACCESS_IO_ERROR;
        PageBytes rightBytes;
        Node right(rightBytes, shape_.keyLength);
        right.Init(rightPage, NodeType::Internal, 0);
        const std::size_t total = parent.count() + 1;
        // The separator from below fits its slot only where the pages read were in order.
        const bool ordered = layer::kCheckInvariants && InOrder(parent) && FitsAt(parent, level.slot, separator);
        separator = parent.InsertSplitting(level.slot, separator, child, right);
        ACCESS_CHECK(SplitIsSound(parent, right, separator, total));
        ACCESS_CHECK(!ordered || SplitKeepsOrder(parent, right, separator));
        child = rightPage;
        if (int r = Write(rightPage, rightBytes); r != ACCESS_OK) return r;
        if (int r = Write(level.page, level.bytes); r != ACCESS_OK) return r;
    }
    // The root split: a new root above the old one and its new sibling.
    std::uint32_t rootPage = 0;
    if (shape_.height >= kMaxHeight || !NewPage(&rootPage)) return ACCESS_IO_ERROR;
    PageBytes rootBytes;
    Node root(rootBytes, shape_.keyLength);
    root.Init(rootPage, NodeType::Internal, shape_.root);
    root.InsertAt(0, separator, child);
    if (int r = Write(rootPage, rootBytes); r != ACCESS_OK) return r;
    shape_.root = rootPage;
    ++shape_.height;
    ACCESS_CHECK(shape_.height <= kMaxHeight && root.count() == 1 && root.ChildAt(0) == child);
    return ACCESS_OK;
}

int KeyTree::Erase(const Entry& e) {
    PageBytes bytes;
    const PageBytes* view = nullptr;
    Position found;
    if (int r = Seek(e, false, &found, bytes, view); r != ACCESS_OK) return r;
    if (!(found.entry == e)) return ACCESS_NOT_FOUND;
    Own(bytes, view);
    Node(bytes, shape_.keyLength).RemoveAt(found.slot);
    --shape_.entryCount;
    return Write(found.leaf, bytes);
}

}  // namespace engine
