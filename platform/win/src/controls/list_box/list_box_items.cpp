/*
 * Holds the items in one vector and keeps the caret and anchor on their items as others are
 * inserted or removed. The public searches differ only in the test they hand to Find, which walks
 * the list once in a circle. Their text tests rest on CompareListText, which also orders sorted
 * lists of strings, so searching and sorting agree on what counts as equal.
 */
#include "controls/list_box/list_box_items.h"

#include <algorithm>

namespace layer::controls {
namespace {

unsigned char Folded(char c) {
    auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

bool EqualFolded(std::string_view a, std::string_view b) { return a.size() == b.size() && CompareListText(a, b) == 0; }

// The index an item had before the one at `removed` went, afterwards.
int AfterRemoval(int index, int removed, int newCount) {
    // Removing item 2 turns index 5 into 4. An index equal to the removed one stays, so it names
    // the item that moved up, or the new last item if none did; an unset -1 stays -1.
    if (newCount == 0) return -1;
    if (index > removed) return index - 1;
    return std::min(index, newCount - 1);
}

}  // namespace

int CompareListText(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (Folded(a[i]) != Folded(b[i])) return Folded(a[i]) < Folded(b[i]) ? -1 : 1;
    }
    // With equal beginnings the shorter text sorts first: "ab" before "abc".
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

int SortedPosition(int count, const std::function<int(int existing)>& compareExistingToNew) {
    int low = 0;
    int high = count;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        // Going right on a tie puts a new duplicate after the older ones. For a new "b" among a,
        // b, b, c: middle 2 ties, so low is 3; middle 3 is greater, so high is 3 and the result is
        // 3.
        if (compareExistingToNew(middle) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void ListItems::Insert(int index, ListItem item) {
    index = std::clamp(index, 0, Count());
    items_.insert(items_.begin() + index, std::move(item));
    // The first item of an empty list takes the caret, while the anchor stays unset.
    if (caret_ < 0) {
        caret_ = 0;
        return;
    }
    // An insert at the caret's own index pushes its item down, hence >= and not >. An unset anchor
    // of -1 never passes the test.
    if (caret_ >= index) ++caret_;
    if (anchor_ >= index) ++anchor_;
}

void ListItems::Remove(int index) {
    if (!Has(index)) return;
    items_.erase(items_.begin() + index);
    // Count() must be the count after the erase, as AfterRemoval limits the index to what is left.
    caret_ = AfterRemoval(caret_, index, Count());
    anchor_ = AfterRemoval(anchor_, index, Count());
}

void ListItems::Clear() {
    items_.clear();
    caret_ = anchor_ = -1;
}

int ListItems::Find(int start, const std::function<bool(const ListItem&)>& matches) const {
    const int count = Count();
    if (!Has(start)) start = -1;
    // Starting after 1 in a list of 3 tests 2, 0, 1: the start item comes last, so a sole match is
    // found again. An empty list skips the loop and with it the division by zero.
    for (int step = 1; step <= count; ++step) {
        const int index = (start + step) % count;
        if (matches((*this)[index])) return index;
    }
    return -1;
}

// An empty prefix matches every item, so the search then gives the one right after start.
int ListItems::FindPrefix(int start, std::string_view prefix) const {
    return Find(start, [&](const ListItem& item) {
        return item.text.size() >= prefix.size() && EqualFolded(std::string_view(item.text).substr(0, prefix.size()), prefix);
    });
}

int ListItems::FindExact(int start, std::string_view text) const {
    return Find(start, [&](const ListItem& item) { return EqualFolded(item.text, text); });
}

int ListItems::FindData(int start, ULONG_PTR data) const {
    return Find(start, [&](const ListItem& item) { return item.data == data; });
}

void ListItems::SelectOnly(int index) {
    for (ListItem& item : items_) item.selected = false;
    if (Has(index)) (*this)[index].selected = true;
}

// The ends may come in either order and may lie outside the list; a range that misses every item
// changes nothing.
void ListItems::SetSelected(int first, int last, bool on) {
    if (first > last) std::swap(first, last);
    first = std::max(first, 0);
    last = std::min(last, Count() - 1);
    for (int i = first; i <= last; ++i) (*this)[i].selected = on;
}

std::vector<int> ListItems::Selected() const {
    std::vector<int> out;
    for (int i = 0; i < Count(); ++i)
        if ((*this)[i].selected) out.push_back(i);
    return out;
}

int ListItems::FirstSelected() const {
    for (int i = 0; i < Count(); ++i)
        if ((*this)[i].selected) return i;
    return -1;
}

}  // namespace layer::controls
