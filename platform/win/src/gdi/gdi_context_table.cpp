// The device-context table and the geometry of each kind of context.
#include <algorithm>
#include <stdexcept>

#include "gdi/gdi_context.h"
#include "gdi/gdi_object_table.h"
#include "gdi/gdi_stock.h"
#include "win/handle_table.h"
#include "win/layer.h"
#include "windows/window_manager.h"

namespace layer::gdi {
namespace {

// Never destroyed, like every handle table of the layer: objects destroyed at process exit may
// still close or free their handles through it, and then find it whole.
HandleTable<HDC, DeviceContext>& Table() {
    static auto* table = new HandleTable<HDC, DeviceContext>;
    return *table;
}

// Hooks the table into the layer's reset, where every context goes at once.
const ResetPart reset{[] { Table().Clear(); }};

// A handle that no longer resolves is ignored, and the count stops at zero: a count of 0 with a
// delta of -1 stays 0.
void Count(HGDIOBJ object, int delta) {
    if (GdiObject* o = FindObject(object)) o->selections = std::max(0, o->selections + delta);
}

// All five selected objects take the same delta. The +1 of AddDc and the -1 of RemoveDc therefore
// cancel out, provided that a change of selection in between is reported through Reselect.
void CountSelections(const DcState& s, int delta) {
    for (HGDIOBJ o : {HGDIOBJ(s.pen), HGDIOBJ(s.brush), HGDIOBJ(s.font), HGDIOBJ(s.bitmap), HGDIOBJ(s.palette)})
        Count(o, delta);
}

RECT Intersect(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

}  // namespace

DeviceContext* FindDc(HDC dc) { return Table().Find(dc); }

// Fills in the default objects, overwriting whatever the caller put in those fields. Only a memory
// context gets a bitmap here, since the others draw on a window or the screen.
HDC AddDc(DeviceContext dc) {
    DcState& s = dc.state;
    s.pen = HPEN(GetStockObject(BLACK_PEN));
    s.brush = HBRUSH(GetStockObject(WHITE_BRUSH));
    s.font = HFONT(GetStockObject(SYSTEM_FONT));
    s.palette = HPALETTE(GetStockObject(DEFAULT_PALETTE));
    if (dc.kind == DcKind::Memory) s.bitmap = DefaultBitmap();
    // A full table gives no context, as the system's cache running out did.
    HDC hdc;
    try {
        hdc = Table().Add(std::make_unique<DeviceContext>(std::move(dc)));
    } catch (const std::runtime_error&) {
        return NULL;
    }
    // The local context has been moved from, so its state is read back through the new handle.
    // Counting after the insertion also means that a full table leaves the counts untouched.
    CountSelections(FindDc(hdc)->state, +1);
    return hdc;
}

bool RemoveDc(HDC hdc) {
    DeviceContext* dc = FindDc(hdc);
    if (dc == nullptr) return false;
    // The counts must drop before the removal, because the state naming the selected objects goes
    // with the table entry.
    CountSelections(dc->state, -1);
    return Table().Remove(hdc);
}

void Reselect(HGDIOBJ from, HGDIOBJ to) {
    Count(from, -1);
    Count(to, +1);
}

// Gives the offset from the context's device (0, 0) to its surface. Only client and paint contexts
// have one; the rest, and those whose window has gone, start at the corner.
POINT DeviceOrigin(const DeviceContext& dc) {
    if (dc.kind == DcKind::Client || dc.kind == DcKind::Paint) {
        if (const wm::Window* w = wm::Find(dc.hwnd)) {
            RECT client = wm::ClientAreaInWindow(*w);
            return POINT{client.left, client.top};
        }
    }
    return POINT{};
}

RECT DeviceArea(const DeviceContext& dc) {
    switch (dc.kind) {
        case DcKind::Client:
        case DcKind::Paint: {
            const wm::Window* w = wm::Find(dc.hwnd);
            if (w == nullptr) return RECT{};
            RECT client = wm::ClientAreaInWindow(*w);
            // Device coordinates start at the client corner: a client area of 4,23 to 204,123 in
            // the window becomes 0,0 to 200,100.
            RECT area{0, 0, client.right - client.left, client.bottom - client.top};
            return dc.kind == DcKind::Paint ? Intersect(area, dc.paintArea) : area;
        }
        case DcKind::Window: {
            const wm::Window* w = wm::Find(dc.hwnd);
            return w ? RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top} : RECT{};
        }
        case DcKind::Screen: return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        case DcKind::Memory: {
            const BitmapObject* b = FindAs<BitmapObject>(dc.state.bitmap);
            return b ? b->surface.Bounds() : RECT{};
        }
    }
    return RECT{};
}

// The area that drawing may touch. The clip is intersected in device coordinates, so it can narrow
// the device area but not extend it.
RECT ClipArea(const DeviceContext& dc) {
    RECT area = DeviceArea(dc);
    return dc.state.clipped ? Intersect(area, dc.state.clip) : area;
}

}  // namespace layer::gdi
