// The drawing state of a context: selected objects, colours, modes, clipping, saved states.
#include <algorithm>

#include "gdi/gdi_context.h"
#include "gdi/gdi_mapping.h"
#include "gdi/gdi_object_table.h"

using namespace layer::gdi;

namespace {

// Without a context the result is a zero value. For colours that equals black, so callers cannot
// tell the two apart.
template <class T, class F>
T Swap(HDC hdc, F field, T value) {
    DeviceContext* dc = FindDc(hdc);
    if (dc == nullptr) return T{};
    T old = dc->state.*field;
    dc->state.*field = value;
    return old;
}

template <class T, class F>
T Read(HDC hdc, F field) {
    DeviceContext* dc = FindDc(hdc);
    return dc ? dc->state.*field : T{};
}

// Puts the object into the state's place for its kind and gives back what was there.
template <class H>
HGDIOBJ Put(H& place, HGDIOBJ object) {
    HGDIOBJ old = place;
    place = H(object);
    return old;
}

// The kind stored in the object, not the handle's type, picks the place. A kind with no place here
// gives NULL and changes nothing.
HGDIOBJ PutInPlace(DcState& s, const GdiObject& o, HGDIOBJ object) {
    if (std::holds_alternative<PenObject>(o.object)) return Put(s.pen, object);
    if (std::holds_alternative<BrushObject>(o.object)) return Put(s.brush, object);
    if (std::holds_alternative<FontObject>(o.object)) return Put(s.font, object);
    if (std::holds_alternative<BitmapObject>(o.object)) return Put(s.bitmap, object);
    return NULL;
}

}  // namespace

// The object replaced is returned so that the caller can select it back. NULL means nothing was
// changed.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    DeviceContext* dc = FindDc(hdc);
    GdiObject* o = FindObject(object);
    if (dc == nullptr || o == nullptr) return NULL;
    bool bitmap = std::holds_alternative<BitmapObject>(o->object);
    // A bitmap goes only into a memory context, and into one at a time (but the 1 x 1 bitmap every
    // memory context starts with is shared).
    bool taken = o->selections > 0 && !o->stock && dc->state.bitmap != HBITMAP(object);
    // The test for being taken matters to bitmaps alone; pens, brushes and fonts may be in several
    // contexts at once. Selecting a bitmap again into the context that already holds it is
    // allowed.
    if (bitmap && (dc->kind != DcKind::Memory || taken)) return NULL;
    // PutInPlace has no place for a palette, so going on would count a selection that no context
    // holds.
    if (std::holds_alternative<PaletteObject>(o->object)) return NULL;
    HGDIOBJ old = PutInPlace(dc->state, *o, object);
    // The count moves only after the change has succeeded, so the refusals above leave the counts
    // as they were.
    Reselect(old, object);
    return old;
}

COLORREF SetTextColor(HDC dc, COLORREF c) { return Swap(dc, &DcState::textColor, c); }
COLORREF GetTextColor(HDC dc) { return Read<COLORREF>(dc, &DcState::textColor); }
COLORREF SetBkColor(HDC dc, COLORREF c) { return Swap(dc, &DcState::bkColor, c); }
COLORREF GetBkColor(HDC dc) { return Read<COLORREF>(dc, &DcState::bkColor); }

int SetBkMode(HDC dc, int mode) {
    // Neither valid mode is 0, so 0 is free to report failure.
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return Swap(dc, &DcState::bkMode, mode);
}
int GetBkMode(HDC dc) { return Read<int>(dc, &DcState::bkMode); }

int SetROP2(HDC dc, int mode) {
    if (mode < R2_BLACK || mode > R2_WHITE) return 0;
    return Swap(dc, &DcState::rop2, mode);
}
int GetROP2(HDC dc) { return Read<int>(dc, &DcState::rop2); }

// The clip is kept in device coordinates, so later changes to the mapping do not move it.
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = FindDc(hdc);
    if (dc == nullptr) return ERROR;
    POINT a = LogicalToDevice(dc->state, POINT{left, top});
    POINT b = LogicalToDevice(dc->state, POINT{right, bottom});
    // The mapping may flip an axis, as modes with y upwards do, so the corners are put in order
    // again.
    RECT r{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    // This already includes an earlier clip, so repeated calls can narrow the area but not widen
    // it.
    RECT current = ClipArea(*dc);
    // Rectangles that do not meet leave right below left: 150 to 200 against 0 to 100 gives left
    // 150 and right 100. It is stored like that and counts as empty.
    dc->state.clip = RECT{std::max(r.left, current.left), std::max(r.top, current.top),
                          std::min(r.right, current.right), std::min(r.bottom, current.bottom)};
    dc->state.clipped = true;
    const RECT& c = dc->state.clip;
    return c.right > c.left && c.bottom > c.top ? SIMPLEREGION : NULLREGION;
}

int GetClipBox(HDC hdc, LPRECT rect) {
    DeviceContext* dc = FindDc(hdc);
    if (dc == nullptr || rect == nullptr) return ERROR;
    RECT c = ClipArea(*dc);
    if (c.right <= c.left || c.bottom <= c.top) {
        *rect = RECT{};
        return NULLREGION;
    }
    // The box goes back through the current mapping, so the same clip reads differently after the
    // mapping changes. The corners are ordered again for flipped axes.
    POINT a = DeviceToLogical(dc->state, POINT{c.left, c.top});
    POINT b = DeviceToLogical(dc->state, POINT{c.right, c.bottom});
    *rect = RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    return SIMPLEREGION;
}

// The saved copy and the current state now both hold the same objects, so each gets one more
// selection. The returned level is the new depth, starting at 1.
int SaveDC(HDC hdc) {
    DeviceContext* dc = FindDc(hdc);
    if (dc == nullptr) return 0;
    dc->saved.push_back(dc->state);
    for (HGDIOBJ o : {HGDIOBJ(dc->state.pen), HGDIOBJ(dc->state.brush), HGDIOBJ(dc->state.font),
                      HGDIOBJ(dc->state.bitmap), HGDIOBJ(dc->state.palette)})
        Reselect(HGDIOBJ(), o);
    return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC hdc, int level) {
    DeviceContext* dc = FindDc(hdc);
    if (dc == nullptr) return FALSE;
    int depth = static_cast<int>(dc->saved.size());
    // A negative level counts back from the newest: with 3 saved, -1 gives 3 and -3 gives 1. Level
    // 0 gives 0 and is refused below.
    int target = level < 0 ? depth + level + 1 : level;
    if (target < 1 || target > depth) return FALSE;
    // The states above the one taken back are dropped with it.
    while (static_cast<int>(dc->saved.size()) > target) {
        // This refers to the element itself, so its selections must be released before pop_back
        // destroys it.
        const DcState& dropped = dc->saved.back();
        for (HGDIOBJ o : {HGDIOBJ(dropped.pen), HGDIOBJ(dropped.brush), HGDIOBJ(dropped.font),
                          HGDIOBJ(dropped.bitmap), HGDIOBJ(dropped.palette)})
            Reselect(o, HGDIOBJ());
        dc->saved.pop_back();
    }
    // Copied out before the pop, which would end the element's life.
    DcState restored = dc->saved.back();
    dc->saved.pop_back();
    // Only the replaced state's selections are released. Those of the restored state were counted
    // when SaveDC stored it and now pass to the current state, so adding them again would leave
    // its objects selected for good.
    for (HGDIOBJ o : {HGDIOBJ(dc->state.pen), HGDIOBJ(dc->state.brush), HGDIOBJ(dc->state.font),
                      HGDIOBJ(dc->state.bitmap), HGDIOBJ(dc->state.palette)})
        Reselect(o, HGDIOBJ());
    dc->state = restored;
    return TRUE;
}
