// The LB_* messages: what programs ask of a list box. None of them notifies the parent.
#include <algorithm>
#include <cstring>

#include "controls/list_box/list_box.h"
#include "win/list_controls.h"

namespace layer::controls {
namespace {

// Turns the -1 that searches and unset positions use into the error value of the messages.
LRESULT OrError(int index) { return index >= 0 ? index : LB_ERR; }

// A null pointer counts as empty text, so adding it makes an empty item and searching for it as a
// prefix matches any item.
const char* TextOf(LPARAM lParam) { return lParam ? reinterpret_cast<const char*>(lParam) : ""; }

// Where a new item goes: `requested` is -1 for LB_ADDSTRING (sorted, else at the end) or the
// LB_INSERTSTRING index (-1: at the end; never sorted).
int PositionFor(const ListBoxState& s, const ListItem& item, bool add, int requested) {
    // AddItem has already checked the requested index, so it is used as it stands.
    if (!add) return requested == -1 ? s.items.Count() : requested;
    if (!(s.style & LBS_SORT)) return s.items.Count();
    if (HasStrings(s))
        return SortedPosition(s.items.Count(), [&](int i) { return CompareListText(s.items[i].text, item.text); });
    // Without stored strings the list can't compare items itself, so the owner is asked once for
    // each step of the binary search.
    return SortedPosition(s.items.Count(),
                          [&](int i) { return CompareWithOwner(s.owner, i, s.items[i].data, item.data); });
}

// Returns the index the item ended up at, which in a sorted list is known only after the search. A
// refused index or a full list leaves the items as they were.
LRESULT AddItem(ListBoxState& s, bool add, int requested, LPARAM lParam) {
    if (!add && (requested < -1 || requested > s.items.Count())) return LB_ERR;
    if (s.items.Count() >= ListItems::kMaxItems) return LB_ERRSPACE;
    ListItem item;
    if (HasStrings(s))
        item.text = TextOf(lParam);
    else
        item.data = static_cast<ULONG_PTR>(lParam);
    // The item's text or data must be filled in by now, since sorting compares it. The position in
    // turn has to be known before measuring, because the owner is told the index.
    const int position = PositionFor(s, item, add, requested);
    if (s.style & LBS_OWNERDRAWVARIABLE) item.height = MeasureItem(s.owner, position, item.data, s.itemHeight);
    s.items.Insert(position, std::move(item));
    Refresh(s);
    return position;
}

LRESULT DeleteItem(ListBoxState& s, int index) {
    if (!s.items.Has(index)) return LB_ERR;
    // The owner hears of the deletion while the item is still in the list, so the index and data
    // it gets are those of the item that goes.
    if (IsOwnerDrawn(s)) DeleteItemWithOwner(s.owner, index, s.items[index].data);
    s.items.Remove(index);
    Refresh(s);
    return s.items.Count();
}

// The owner is told about each item before Clear, because the data it needs goes with the items.
LRESULT ResetContent(ListBoxState& s) {
    DeleteAllWithOwner(s);
    s.items.Clear();
    s.top = 0;
    Refresh(s);
    return LB_OKAY;
}

// An index that names no item, -1 included, still clears the selection; the result is then LB_ERR
// and the caret keeps its place.
LRESULT SetCurSel(ListBoxState& s, int index) {
    if (IsMultiSelect(s)) return LB_ERR;
    s.items.SelectOnly(index);
    // The anchor stays where the person put it.
    if (s.items.Has(index)) {
        s.items.SetCaret(index);
        ShowItem(s, index);
    }
    Refresh(s);
    return s.items.Has(index) ? index : LB_ERR;
}

// A multiple-selection list answers with its caret item, whether selected or not; a
// single-selection list with its selected item, or LB_ERR if there is none.
LRESULT GetCurSel(const ListBoxState& s) {
    return OrError(IsMultiSelect(s) ? s.items.caret() : s.items.FirstSelected());
}

// Index -1 stands for all items, so it passes the range check that refuses other indexes outside
// the list.
LRESULT SetSel(ListBoxState& s, bool on, int index) {
    if (!IsMultiSelect(s) || (index != -1 && !s.items.Has(index))) return LB_ERR;
    if (index == -1)
        s.items.SetSelected(0, s.items.Count() - 1, on);
    else
        s.items.SetSelected(index, index, on);
    Refresh(s);
    return LB_OKAY;
}

// A range holding no items selects nothing and still succeeds.
LRESULT SelectRange(ListBoxState& s, bool on, int first, int last) {
    if (!IsMultiSelect(s)) return LB_ERR;
    // SetSelected puts reversed ends in order and cuts the range to the list: 8 to 3 in a list of
    // 6 marks items 3 to 5.
    s.items.SetSelected(first, last, on);
    Refresh(s);
    return LB_OKAY;
}

// Writes indexes in ascending order and returns how many were written: with 5 selected and room
// for 3, the first 3. A negative capacity writes none.
LRESULT GetSelItems(const ListBoxState& s, int capacity, int* out) {
    if (!IsMultiSelect(s) || out == nullptr) return LB_ERR;
    const std::vector<int> selected = s.items.Selected();
    const int n = std::clamp(capacity, 0, static_cast<int>(selected.size()));
    for (int i = 0; i < n; ++i) out[i] = selected[static_cast<std::size_t>(i)];
    return n;
}

// The message carries no buffer size, so the caller must provide room for the length LB_GETTEXTLEN
// gives plus the terminating null.
LRESULT GetText(const ListBoxState& s, int index, LPARAM buffer) {
    if (!s.items.Has(index) || buffer == 0) return LB_ERR;
    auto* out = reinterpret_cast<char*>(buffer);
    // A list without strings hands out the item's data value instead of text. Copying bytes avoids
    // any demand on the buffer's alignment.
    if (!HasStrings(s)) {
        std::memcpy(out, &s.items[index].data, sizeof(ULONG_PTR));
        return sizeof(ULONG_PTR);
    }
    const std::string& text = s.items[index].text;
    // The extra byte is the terminating null; the returned length leaves it out.
    std::memcpy(out, text.c_str(), text.size() + 1);
    return static_cast<LRESULT>(text.size());
}

LRESULT GetTextLength(const ListBoxState& s, int index) {
    if (!s.items.Has(index)) return LB_ERR;
    return HasStrings(s) ? static_cast<LRESULT>(s.items[index].text.size()) : static_cast<LRESULT>(sizeof(ULONG_PTR));
}

// In a list without strings lParam is the data value to look for, not a pointer, and exact makes
// no difference.
int Find(const ListBoxState& s, int start, LPARAM lParam, bool exact) {
    if (!HasStrings(s)) return s.items.FindData(start, static_cast<ULONG_PTR>(lParam));
    return exact ? s.items.FindExact(start, TextOf(lParam)) : s.items.FindPrefix(start, TextOf(lParam));
}

// Goes through SetCurSel, so a match also moves the caret and is brought into view. When nothing
// matches, the old selection stays.
LRESULT SelectString(ListBoxState& s, int start, LPARAM lParam) {
    if (IsMultiSelect(s)) return LB_ERR;
    const int found = Find(s, start, lParam, false);
    return found < 0 ? LB_ERR : SetCurSel(s, found);
}

// The rectangle of any item; TRUE when some of it is shown in the client area, else 0.
LRESULT GetItemRect(const ListBoxState& s, int index, LPARAM rect) {
    if (!s.items.Has(index) || rect == 0) return LB_ERR;
    const ListGeometry geometry = GeometryOf(s);
    const RECT r = ItemRect(s.items, geometry, s.top, index);
    *reinterpret_cast<RECT*>(rect) = r;
    // Edges that only touch don't count as shown: with top 2 and a height of 20, item 1 lies at
    // -20 to 0 and gives 0.
    return r.bottom > 0 && r.top < geometry.clientHeight ? TRUE : 0;
}

// With one shared height the index isn't looked at, so even one outside the list gets an answer.
LRESULT GetItemHeight(const ListBoxState& s, int index) {
    if (!(s.style & LBS_OWNERDRAWVARIABLE)) return s.itemHeight;
    return s.items.Has(index) ? s.items[index].height : LB_ERR;
}

// Heights from 1 to 255 are accepted. The index matters only in variable-height lists; elsewhere
// the height applies to all items.
LRESULT SetItemHeight(ListBoxState& s, int index, int height) {
    if (height <= 0 || height > 255) return LB_ERR;
    if (s.style & LBS_OWNERDRAWVARIABLE) {
        if (!s.items.Has(index)) return LB_ERR;
        s.items[index].height = height;
    } else {
        s.itemHeight = height;
    }
    Refresh(s);
    return LB_OKAY;
}

LRESULT SetTopIndex(ListBoxState& s, int index) {
    if (!s.items.Has(index)) return LB_ERR;
    SetTop(s, index);
    return LB_OKAY;
}

LRESULT SetCaretIndex(ListBoxState& s, int index, bool partlyShownIsEnough) {
    if (!s.items.Has(index)) return LB_ERR;
    s.items.SetCaret(index);
    const ListGeometry geometry = GeometryOf(s);
    const RECT r = ItemRect(s.items, geometry, s.top, index);
    const bool partlyShown = r.bottom > 0 && r.top < geometry.clientHeight;
    // With the flag set, an item cut off by an edge stays where it is; without it, the list
    // scrolls to show the item in full.
    if (!(partlyShownIsEnough && partlyShown)) ShowItem(s, index);
    Refresh(s);
    return LB_OKAY;
}

// Changes neither selection nor caret; the next shift click or shift key in an extended list
// selects from here.
LRESULT SetAnchorIndex(ListBoxState& s, int index) {
    if (!s.items.Has(index)) return LB_ERR;
    s.items.SetAnchor(index);
    return LB_OKAY;
}

// The stops are copied, so the caller's array may go away afterwards. A null array or a count
// below 1 clears them. They are stored even without LBS_USETABSTOPS, and the result tells whether
// the style is set.
LRESULT SetTabStops(ListBoxState& s, int count, const int* stops) {
    if (stops != nullptr && count > 0)
        s.tabStops.assign(stops, stops + count);
    else
        s.tabStops.clear();
    return (s.style & LBS_USETABSTOPS) ? TRUE : FALSE;
}

LRESULT ItemFromPoint(const ListBoxState& s, LPARAM point) {
    // The halves are signed: without the SHORT cast, -5 would arrive as 65531 and a point left of
    // or above the client area would seem far inside the other way.
    const int x = static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(point)));
    const int y = static_cast<SHORT>(HIWORD(static_cast<DWORD_PTR>(point)));
    const ListGeometry geometry = GeometryOf(s);
    const bool inClient = x >= 0 && y >= 0 && x < geometry.clientWidth && y < geometry.clientHeight;
    const int hit = inClient ? ItemAtY(s.items, geometry, s.top, y) : -1;
    // The low word holds the index and the high word is 0 for a hit, 1 for a point outside the
    // client area or below the items. Indexes stay below kMaxItems, so they fit in a word.
    if (hit >= 0) return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(hit), 0));
    // Outside any item: the nearest one, level with the point or else the last.
    int nearest = ItemAtY(s.items, geometry, s.top, std::clamp(y, 0, std::max(geometry.clientHeight - 1, 0)));
    // Below the last item the last one is nearest; an empty list gives index 0 with the high word
    // still 1.
    if (nearest < 0) nearest = std::max(s.items.Count() - 1, 0);
    return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(nearest), 1));
}

}  // namespace

// Returns false, with result untouched, for a message it doesn't handle, so the caller can tell
// that from a handled message whose result is 0.
bool HandleListMessage(ListBoxState& s, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // Read up front for the many messages with an index in wParam. Those that carry a flag or a
    // count there read wParam themselves and ignore this value.
    const int index = ItemIndex(static_cast<std::intptr_t>(wParam));
    switch (message) {
        case LB_ADDSTRING: result = AddItem(s, true, -1, lParam); return true;
        case LB_INSERTSTRING: result = AddItem(s, false, index, lParam); return true;
        case LB_DELETESTRING: result = DeleteItem(s, index); return true;
        case LB_RESETCONTENT: result = ResetContent(s); return true;
        case LB_GETCOUNT: result = s.items.Count(); return true;
        case LB_GETCURSEL: result = GetCurSel(s); return true;
        case LB_SETCURSEL: result = SetCurSel(s, index); return true;
        case LB_GETSEL: result = s.items.Has(index) ? (s.items[index].selected ? 1 : 0) : LB_ERR; return true;
        // The flag is in wParam and the index in lParam, the reverse of the messages that take an
        // index first.
        case LB_SETSEL: result = SetSel(s, wParam != 0, ItemIndex(lParam)); return true;
        case LB_GETSELCOUNT:
            result = IsMultiSelect(s) ? static_cast<LRESULT>(s.items.Selected().size()) : LB_ERR;
            return true;
        case LB_GETSELITEMS: result = GetSelItems(s, static_cast<int>(wParam), reinterpret_cast<int*>(lParam)); return true;
        case LB_SELITEMRANGE:
            // Both ends travel in one lParam as unsigned words, so neither can be negative.
            result = SelectRange(s, wParam != 0, LOWORD(static_cast<DWORD_PTR>(lParam)), HIWORD(static_cast<DWORD_PTR>(lParam)));
            return true;
        case LB_GETTEXT: result = GetText(s, index, lParam); return true;
        case LB_GETTEXTLEN: result = GetTextLength(s, index); return true;
        case LB_FINDSTRING: result = OrError(Find(s, index, lParam, false)); return true;
        case LB_FINDSTRINGEXACT: result = OrError(Find(s, index, lParam, true)); return true;
        case LB_SELECTSTRING: result = SelectString(s, index, lParam); return true;
        // An item whose data equals LB_ERR can't be told from a missing item by this result.
        case LB_GETITEMDATA: result = s.items.Has(index) ? static_cast<LRESULT>(s.items[index].data) : LB_ERR; return true;
        case LB_SETITEMDATA:
            if (s.items.Has(index)) s.items[index].data = static_cast<ULONG_PTR>(lParam);
            result = s.items.Has(index) ? TRUE : LB_ERR;
            return true;
        case LB_GETITEMRECT: result = GetItemRect(s, index, lParam); return true;
        case LB_GETTOPINDEX: result = s.top; return true;
        case LB_SETTOPINDEX: result = SetTopIndex(s, index); return true;
        case LB_GETITEMHEIGHT: result = GetItemHeight(s, index); return true;
        case LB_SETITEMHEIGHT: result = SetItemHeight(s, index, LOWORD(static_cast<DWORD_PTR>(lParam))); return true;
        case LB_SETTABSTOPS: result = SetTabStops(s, static_cast<int>(wParam), reinterpret_cast<const int*>(lParam)); return true;
        case LB_GETCARETINDEX: result = OrError(s.items.caret()); return true;
        case LB_SETCARETINDEX: result = SetCaretIndex(s, index, lParam != 0); return true;
        case LB_GETANCHORINDEX: result = OrError(s.items.anchor()); return true;
        case LB_SETANCHORINDEX: result = SetAnchorIndex(s, index); return true;
        case LB_ITEMFROMPOINT: result = ItemFromPoint(s, lParam); return true;
        default: return false;
    }
}

}  // namespace layer::controls
