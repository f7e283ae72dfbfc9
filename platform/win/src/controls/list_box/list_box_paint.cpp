// List boxes: the items from the top index down, selected ones in the highlight colours, tab
// stops honoured with LBS_USETABSTOPS, the focus rectangle on the caret item while the list has
// the focus. Owner-drawn lists have their owner draw each item through WM_DRAWITEM: every shown
// item (ODA_DRAWENTIRE) when what is shown moved, else only what changed since the last paint:
// items whose selection changed (ODA_SELECT) and the focus leaving or reaching an item (ODA_FOCUS).
// The list's own changes invalidate it without erasing; a paint that erases was asked from outside
// (the owner invalidating an item), and the items inside the update rectangle are drawn again whole.
#include <algorithm>
#include <string>
#include <vector>

#include "controls/control_states.h"
#include "controls/list_box/list_box.h"
#include "controls/paint_controls.h"
#include "fonts/font_metrics.h"
#include "paint/paint_common.h"
#include "paint/paint_owner_draw.h"
#include "win/layer.h"
#include "win/list_controls.h"

namespace layer::paint {
namespace {

constexpr int kTextMargin = 2;
constexpr int kDefaultTabStop = 32;  // dialog units

// What an owner-drawn list showed when it was last painted.
struct ShownList {
    int top = 0;
    RECT client{};
    std::vector<ULONG_PTR> data;
    std::vector<int> heights;
    std::vector<bool> selected;
    int caret = -1;
    bool focusShown = false;
};

controls::ControlStates<ShownList>& Shown() {
    static controls::ControlStates<ShownList> shown;
    return shown;
}

const ResetPart reset{[] { Shown().Clear(); }};

bool HasFocus(const controls::ListBoxState& s) {
    HWND focus = GetFocus();
    return focus == s.self || (s.owner.control != s.self && IsWindowVisible(s.self) && focus == s.owner.control);
}

// The items at least partly inside the client area, from the top index.
std::vector<int> VisibleItems(const controls::ListBoxState& s, const controls::ListGeometry& g) {
    std::vector<int> shown;
    for (int i = std::max(s.top, 0); i < s.items.Count(); ++i) {
        RECT r = controls::ItemRect(s.items, g, s.top, i);
        if (r.top >= g.clientHeight) break;
        shown.push_back(i);
    }
    return shown;
}

ShownList Snapshot(const controls::ListBoxState& s, const controls::ListGeometry& g, bool focused) {
    ShownList now;
    now.top = s.top;
    GetClientRect(s.self, &now.client);
    for (int i = 0; i < s.items.Count(); ++i) {
        now.data.push_back(s.items[i].data);
        now.heights.push_back(controls::ItemHeight(s.items, g, i));
        now.selected.push_back(s.items[i].selected);
    }
    now.caret = s.items.caret();
    now.focusShown = focused && s.items.Has(now.caret);
    return now;
}

bool SameLayout(const ShownList& a, const ShownList& b) {
    return a.top == b.top && a.data == b.data && a.heights == b.heights && a.client.right == b.client.right &&
           a.client.bottom == b.client.bottom;
}

// The next tab stop after x: the list's stops (dialog units; one stop means every that many),
// every 32 dialog units without any.
int NextTabStop(const controls::ListBoxState& s, int x, int baseX) {
    auto pixels = [&](int units) { return units * baseX / 4; };
    std::vector<int> stops = s.tabStops;
    if (stops.size() > 1)
        for (int stop : stops)
            if (pixels(stop) > x) return pixels(stop);
    int every = stops.size() == 1 && stops[0] > 0 ? stops[0] : kDefaultTabStop;
    return (x / pixels(every) + 1) * pixels(every);
}

void ItemText(HDC dc, const controls::ListBoxState& s, const std::string& text, const RECT& r) {
    const int height = text::MetricsOf(s.font).height;
    const int y = r.top + (r.bottom - r.top - height) / 2;
    if (!(s.style & LBS_USETABSTOPS)) {
        TextOut(dc, r.left + kTextMargin, y, text.c_str(), static_cast<int>(text.size()));
        return;
    }
    const int baseX = text::MetricsOf(s.font).averageWidth;
    int x = 0;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = text.find('\t', start);
        std::string part = text.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        TextOut(dc, r.left + kTextMargin + x, y, part.c_str(), static_cast<int>(part.size()));
        if (tab == std::string::npos) return;
        x = NextTabStop(s, x + text::TextWidth(s.font, part), baseX);
        start = tab + 1;
    }
}

void PaintTextItems(HDC dc, const controls::ListBoxState& s, const controls::ListGeometry& g, bool focused) {
    const bool enabled = IsDrawnEnabled(s.self);
    const COLORREF normal = GetTextColor(dc);
    SetBkMode(dc, TRANSPARENT);
    for (int i : VisibleItems(s, g)) {
        RECT r = controls::ItemRect(s.items, g, s.top, i);
        bool selected = s.items[i].selected;
        if (selected) Fill(dc, r, COLOR_HIGHLIGHT);
        SetTextColor(dc, !enabled ? GetSysColor(COLOR_GRAYTEXT) : selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : normal);
        if (controls::HasStrings(s)) ItemText(dc, s, s.items[i].text, r);
    }
    if (focused && s.items.Has(s.items.caret())) {
        RECT r = controls::ItemRect(s.items, g, s.top, s.items.caret());
        DrawFocusRect(dc, &r);
    }
}

bool IsSelectedIn(const ShownList& list, int index) { return list.selected[static_cast<std::size_t>(index)]; }

class OwnerDrawing {
public:
    OwnerDrawing(const controls::ListBoxState& s, HDC dc, const controls::ListGeometry& g) : s_(s), dc_(dc), g_(g) {}

    void Item(int index, UINT action, bool selected, bool focus) const {
        UINT state = (selected ? ODS_SELECTED : 0) | (focus ? ODS_FOCUS : 0) |
                     (IsDrawnEnabled(s_.self) ? 0 : ODS_DISABLED);
        RECT r = controls::ItemRect(s_.items, g_, s_.top, index);
        SendDrawItem(s_.owner.control, s_.owner.type, s_.owner.control, dc_, static_cast<UINT>(index), action, state,
                     r, s_.items[index].data);
    }

    void Entire(const ShownList& now) const {
        for (int i : VisibleItems(s_, g_)) Item(i, ODA_DRAWENTIRE, IsSelectedIn(now, i), false);
        if (now.focusShown) Item(now.caret, ODA_FOCUS, IsSelectedIn(now, now.caret), true);
    }

    void Within(const ShownList& now, const RECT& update) const {
        for (int i : VisibleItems(s_, g_)) {
            RECT r = controls::ItemRect(s_.items, g_, s_.top, i);
            const bool inside = r.left < update.right && update.left < r.right && r.top < update.bottom &&
                                update.top < r.bottom;
            if (!inside) continue;
            Item(i, ODA_DRAWENTIRE, IsSelectedIn(now, i), false);
            if (now.focusShown && i == now.caret) Item(i, ODA_FOCUS, IsSelectedIn(now, i), true);
        }
    }

    // The focus comes off the item that had it before the items whose selection changed are
    // drawn again, and goes onto the caret item after them.
    void Changes(const ShownList& before, const ShownList& now) const {
        const bool caretReselected =
            before.focusShown && IsSelectedIn(before, before.caret) != IsSelectedIn(now, before.caret);
        const bool refocus = before.focusShown != now.focusShown || before.caret != now.caret || caretReselected;
        if (before.focusShown && refocus) Item(before.caret, ODA_FOCUS, IsSelectedIn(before, before.caret), false);
        for (int i : VisibleItems(s_, g_))
            if (IsSelectedIn(before, i) != IsSelectedIn(now, i)) Item(i, ODA_SELECT, IsSelectedIn(now, i), false);
        if (now.focusShown && refocus) Item(now.caret, ODA_FOCUS, IsSelectedIn(now, now.caret), true);
    }

private:
    const controls::ListBoxState& s_;
    HDC dc_;
    controls::ListGeometry g_;
};

}  // namespace

void PaintListBox(HWND hwnd) {
    const std::shared_ptr<controls::ListBoxState> s = controls::FindListBox(hwnd);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (!s) {
        EndPaint(hwnd, &ps);
        return;
    }
    const controls::ListGeometry g = controls::GeometryOf(*s);
    const bool focused = HasFocus(*s);
    HGDIOBJ oldFont = SelectObject(dc, ControlFont(hwnd));
    HBRUSH background = ControlBrush(s->owner.control, dc, CTLCOLOR_LISTBOX);
    if (!controls::IsOwnerDrawn(*s)) {
        RECT client{};
        GetClientRect(hwnd, &client);
        FillRect(dc, &client, background);
        PaintTextItems(dc, *s, g, focused);
    } else {
        ShownList now = Snapshot(*s, g, focused);
        ShownList* before = Shown().Find(hwnd);
        OwnerDrawing owner(*s, dc, g);
        if (before != nullptr && SameLayout(*before, now)) {
            owner.Changes(*before, now);
            if (ps.fErase) owner.Within(now, ps.rcPaint);
        } else {
            RECT client{};
            GetClientRect(hwnd, &client);
            FillRect(dc, &client, background);
            owner.Entire(now);
        }
        // The owner may have destroyed the list.
        if (IsWindow(hwnd)) Shown().Of(hwnd) = std::move(now);
    }
    SelectObject(dc, oldFont);
    EndPaint(hwnd, &ps);
}

void ForgetListBoxPainting(HWND hwnd) { Shown().Forget(hwnd); }

}  // namespace layer::paint
