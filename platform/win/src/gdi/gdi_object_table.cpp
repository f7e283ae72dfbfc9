// The drawing-object table, deleting objects and reading them back.
#include "gdi/gdi_object_table.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "win/handle_table.h"
#include "win/layer.h"

namespace layer::gdi {
namespace {

// Values below 32 stay free: a class brush may be a system colour index + 1.
constexpr WORD kFirstObjectValue = 32;

// Never destroyed, like every handle table of the layer: objects destroyed at process exit may
// still close or free their handles through it, and then find it whole.
HandleTable<HGDIOBJ, GdiObject>& Table() {
    static auto* table = new HandleTable<HGDIOBJ, GdiObject>(kFirstObjectValue);
    return *table;
}

const ResetPart reset{[] { Table().Clear(); }};

template <class T>
int CopyOut(const T& record, int size, LPVOID out) {
    if (out == nullptr) return static_cast<int>(sizeof(T));
    int n = std::min(size, static_cast<int>(sizeof(T)));
    if (n <= 0) return 0;
    std::memcpy(out, &record, static_cast<std::size_t>(n));
    return n;
}

BITMAP DescribeBitmap(const Surface& s) {
    BITMAP b;
    b.bmWidth = s.width;
    b.bmHeight = s.height;
    switch (s.format) {
        case PixelFormat::Mono: b.bmBitsPixel = 1; break;
        case PixelFormat::Sixteen: b.bmBitsPixel = 4; break;
        case PixelFormat::Indexed: b.bmBitsPixel = 8; break;
        case PixelFormat::Colour: b.bmBitsPixel = 32; break;
    }
    b.bmWidthBytes = (s.width * b.bmBitsPixel + 15) / 16 * 2;
    return b;
}

}  // namespace

GdiObject* FindObject(HGDIOBJ handle) { return Table().Find(handle); }

HGDIOBJ AddObject(GdiObject object) {
    // A full table gives no handle, as the system's heap running out did.
    try {
        return Table().Add(std::make_unique<GdiObject>(std::move(object)));
    } catch (const std::runtime_error&) {
        return NULL;
    }
}

}  // namespace layer::gdi

using namespace layer::gdi;

BOOL DeleteObject(HGDIOBJ handle) {
    GdiObject* o = FindObject(handle);
    if (o == nullptr) return FALSE;
    if (o->stock) return TRUE;
    if (o->selections > 0) return FALSE;
    return Table().Remove(handle) ? TRUE : FALSE;
}

int GetObject(HGDIOBJ handle, int size, LPVOID out) {
    GdiObject* o = FindObject(handle);
    if (o == nullptr) return 0;
    return std::visit(
        [&](const auto& object) -> int {
            using T = std::decay_t<decltype(object)>;
            if constexpr (std::is_same_v<T, PenObject> || std::is_same_v<T, BrushObject> ||
                          std::is_same_v<T, FontObject>)
                return CopyOut(object.log, size, out);
            else if constexpr (std::is_same_v<T, BitmapObject>)
                return CopyOut(DescribeBitmap(object.surface), size, out);
            else
                return CopyOut(static_cast<WORD>(object.entries.size()), size, out);
        },
        o->object);
}

namespace layer {

std::size_t LiveGdiObjects() { return gdi::Table().size(); }

}  // namespace layer
