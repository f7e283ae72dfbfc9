// The items of a list box (internal): texts, data, heights and selection marks, with the caret
// and anchor that follow their items as items come and go, and the searches the list box offers.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "win/types.h"

namespace layer::controls {

struct ListItem {
    std::string text;
    ULONG_PTR data = 0;
    int height = 0;        // variable-height lists only
    bool selected = false;
};

// The byte compare sorted lists use: A-Z equal a-z, other bytes compare unsigned.
int CompareListText(std::string_view a, std::string_view b);

// The position for a new item in a sorted list of count items: after every existing item that
// compares below or equal to it. compareExistingToNew(i) is <0, 0 or >0 as item i sorts before,
// with or after the new one. Binary search: it asks about log2(count) items.
int SortedPosition(int count, const std::function<int(int existing)>& compareExistingToNew);

class ListItems {
public:
    static constexpr int kMaxItems = 32767;

    int Count() const { return static_cast<int>(items_.size()); }
    bool Has(int index) const { return index >= 0 && index < Count(); }
    const ListItem& operator[](int index) const { return items_[static_cast<std::size_t>(index)]; }
    ListItem& operator[](int index) { return items_[static_cast<std::size_t>(index)]; }

    // Inserts before index (Count() appends); the caret and anchor keep their items.
    void Insert(int index, ListItem item);
    void Remove(int index);
    void Clear();

    // Searches start after `start` (-1 or out of range: from the top), wrap around once, and
    // return the index found or -1. Texts compare without regard to case.
    int FindPrefix(int start, std::string_view prefix) const;
    int FindExact(int start, std::string_view text) const;
    int FindData(int start, ULONG_PTR data) const;

    // Selection marks.
    void SelectOnly(int index);  // -1 clears every mark
    void SetSelected(int first, int last, bool on);
    std::vector<int> Selected() const;
    int FirstSelected() const;

    // The item with the focus rectangle (-1 only when the list is empty) and the fixed end of range
    // selections (-1 until a click, a key or LB_SETANCHORINDEX sets it, and again once the list is
    // empty).
    int caret() const { return caret_; }
    int anchor() const { return anchor_; }
    void SetCaret(int index) { caret_ = index; }
    void SetAnchor(int index) { anchor_ = index; }

private:
    int Find(int start, const std::function<bool(const ListItem&)>& matches) const;

    std::vector<ListItem> items_;
    int caret_ = -1;
    int anchor_ = -1;
};

}  // namespace layer::controls
