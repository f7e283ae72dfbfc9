// Icon and cursor handles: loaded from a module's resources or stock ones.
#include <cstring>

#include "win/handle_table.h"
#include "win/cursor.h"
#include "win/layer.h"
#include "win/resources.h"

namespace {

struct IconObject {
    const layer::PictureResource* picture = nullptr;  // null for a stock shape
    WORD stockId = 0;
    bool shared = true;                                // loaded ones are shared; copies are not
};

struct IconState {
    layer::HandleTable<HICON, IconObject> icons;
    std::vector<std::pair<const void*, HICON>> loaded;  // one handle per resource or stock id
};

// Never destroyed, like every handle table of the layer: objects destroyed at process exit may
// still close or free their handles through it, and then find it whole.
IconState& State() {
    static auto* state = new IconState;
    return *state;
}

const layer::ResetPart reset{[] { State() = IconState{}; }};

HICON Shared(const void* key, const layer::PictureResource* picture, WORD stockId) {
    for (const auto& [k, h] : State().loaded)
        if (k == key) return h;
    auto object = std::make_unique<IconObject>();
    object->picture = picture;
    object->stockId = stockId;
    HICON h = State().icons.Add(std::move(object));
    State().loaded.emplace_back(key, h);
    return h;
}

HICON Load(HINSTANCE instance, LPCSTR name, bool cursor) {
    if (!instance) {
        if (!IS_INTRESOURCE(name)) return NULL;
        WORD id = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name));
        // Stock shapes are keyed by their id and kind; the key only needs to be unique.
        static const char stockIcons[65536] = {};
        static const char stockCursors[65536] = {};
        return Shared((cursor ? stockCursors : stockIcons) + id, nullptr, id);
    }
    const layer::PictureResource* picture = cursor ? layer::FindCursor(instance, name) : layer::FindIcon(instance, name);
    return picture ? Shared(picture, picture, 0) : HICON();
}

}  // namespace

HICON LoadIcon(HINSTANCE instance, LPCSTR name) { return Load(instance, name, false); }
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) { return Load(instance, name, true); }

HICON CopyIcon(HINSTANCE, HICON icon) {
    IconObject* source = State().icons.Find(icon);
    if (source == nullptr) return NULL;
    auto copy = std::make_unique<IconObject>(*source);
    copy->shared = false;
    return State().icons.Add(std::move(copy));
}

BOOL DestroyIcon(HICON icon) {
    IconObject* object = State().icons.Find(icon);
    if (object == nullptr) return FALSE;
    // Shared icons belong to their module and live as long as it; destroying one is harmless.
    if (object->shared) return TRUE;
    return State().icons.Remove(icon);
}

BOOL DestroyCursor(HCURSOR cursor) { return DestroyIcon(cursor); }

namespace layer {
const PictureResource* PictureOfIcon(HICON icon) {
    IconObject* object = State().icons.Find(icon);
    return object ? object->picture : nullptr;
}

WORD StockIdOfIcon(HICON icon) {
    IconObject* object = State().icons.Find(icon);
    return object ? object->stockId : 0;
}
}  // namespace layer
