// The table of drawing objects (internal): pens, brushes, fonts, bitmaps and palettes share one
// 16-bit numbering, so that an HGDIOBJ names exactly one object of one kind.
#pragma once

#include <variant>
#include <vector>

#include "screen/surface.h"
#include "win/gdi_objects.h"

namespace layer::gdi {

struct PenObject {
    LOGPEN log;
};
struct BrushObject {
    LOGBRUSH log;
};
struct FontObject {
    LOGFONT log;
};
struct BitmapObject {
    Surface surface;
};
struct PaletteObject {
    std::vector<PALETTEENTRY> entries;
    std::vector<int> screenIndex;  // where each entry was realized in the screen palette, or -1
    unsigned generation = 0;       // the screen palette's generation that screenIndex belongs to
};

struct GdiObject {
    std::variant<PenObject, BrushObject, FontObject, BitmapObject, PaletteObject> object;
    bool stock = false;   // owned by the system: never deleted
    int selections = 0;   // device contexts it is selected into
};

GdiObject* FindObject(HGDIOBJ handle);
template <class T>
T* FindAs(HGDIOBJ handle) {
    GdiObject* o = FindObject(handle);
    return o ? std::get_if<T>(&o->object) : nullptr;
}
// Adds an object; H is the handle kind to give back.
HGDIOBJ AddObject(GdiObject object);
template <class H, class T>
H Add(T object, bool stock = false) {
    return H(AddObject(GdiObject{std::move(object), stock, 0}));
}

}  // namespace layer::gdi
