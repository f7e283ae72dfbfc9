// Window class registration and lookup.
#include <strings.h>

#include <cstring>

#include "win/layer.h"
#include "windows/layer_classes.h"
#include "windows/window_manager.h"

namespace layer::wm {
namespace {

// Holds two lists of window classes: those registered by programs and modules, which a reset
// empties, and the layer's own, which it leaves alone. RegisterClass and RegisterLayerClass both
// build their entries with MakeClass, and FindClass searches the two lists in a fixed order.
// Entries are shared pointers, and a window holds its class the same way, so a class stays valid
// for its open windows after it is unregistered or the registry is reset.
struct ClassRegistry {
    std::vector<std::shared_ptr<WindowClass>> registered;  // program and module classes
    ATOM nextAtom = 0xC000;
};

ClassRegistry& Registry() {
    static ClassRegistry registry;
    return registry;
}

// The layer's own classes live for the whole process: a reset does not unregister them.
std::vector<std::shared_ptr<WindowClass>>& LayerClasses() {
    static std::vector<std::shared_ptr<WindowClass>> classes;
    return classes;
}

const ResetPart reset{[] { Registry() = ClassRegistry{}; }};

bool NameIs(const WindowClass& c, LPCSTR name) { return strcasecmp(c.name.c_str(), name) == 0; }

// Negative extra sizes count as zero, and the class's extra bytes start zeroed. A menu name given
// as text is copied and menuName points into that copy, so the object must not be copied by value;
// an integer id is kept as given.
std::shared_ptr<WindowClass> MakeClass(const WNDCLASS& wc, ATOM atom) {
    auto c = std::make_shared<WindowClass>();
    c->atom = atom;
    c->name = wc.lpszClassName;
    c->style = wc.style;
    c->proc = wc.lpfnWndProc;
    c->windowExtra = wc.cbWndExtra > 0 ? wc.cbWndExtra : 0;
    c->classExtra.assign(wc.cbClsExtra > 0 ? wc.cbClsExtra : 0, 0);
    c->instance = wc.hInstance;
    c->icon = wc.hIcon;
    c->cursor = wc.hCursor;
    c->background = wc.hbrBackground;
    if (wc.lpszMenuName != nullptr && !IS_INTRESOURCE(wc.lpszMenuName)) {
        c->menuNameCopy = wc.lpszMenuName;
        c->menuName = c->menuNameCopy.c_str();
    } else {
        c->menuName = wc.lpszMenuName;
    }
    return c;
}

}  // namespace

// Names compare without regard to case. A class of the asking instance wins, then a CS_GLOBALCLASS
// one from any instance, then the layer's own, so a module can replace a layer class for itself by
// registering the same name. Integer names (atoms) find nothing.
std::shared_ptr<WindowClass> FindClass(LPCSTR name, HINSTANCE instance) {
    if (name == nullptr || IS_INTRESOURCE(name)) return nullptr;
    for (const auto& c : Registry().registered)
        if (NameIs(*c, name) && !(c->style & CS_GLOBALCLASS) && c->instance == instance) return c;
    for (const auto& c : Registry().registered)
        if (NameIs(*c, name) && (c->style & CS_GLOBALCLASS)) return c;
    for (const auto& c : LayerClasses())
        if (NameIs(*c, name)) return c;
    return nullptr;
}

void RegisterLayerClass(const WNDCLASS& wc) {
    // The first registration of a name stays; a repeat is ignored.
    for (const auto& c : LayerClasses())
        if (NameIs(*c, wc.lpszClassName)) return;
    // The atom follows from the position in the list, so the third class gets 0xB002. This relies
    // on entries never being removed.
    auto c = MakeClass(wc, static_cast<ATOM>(0xB000 + LayerClasses().size()));
    c->layerClass = true;
    LayerClasses().push_back(std::move(c));
}

}  // namespace layer::wm

using namespace layer::wm;

ATOM RegisterClass(const WNDCLASS* wc) {
    if (wc == nullptr || wc->lpszClassName == nullptr || IS_INTRESOURCE(wc->lpszClassName) ||
        wc->lpszClassName[0] == '\0' || wc->lpfnWndProc == nullptr)
        return 0;
    for (const auto& c : Registry().registered) {
        // A registered global class clashes only with another global one, a registered local class
        // with any new class from its own instance. Layer classes are not compared, so their names
        // remain free to programs.
        bool sameScope = (c->style & CS_GLOBALCLASS) ? (wc->style & CS_GLOBALCLASS) != 0
                                                      : c->instance == wc->hInstance;
        if (NameIs(*c, wc->lpszClassName) && sameScope) return 0;
    }
    ATOM atom = Registry().nextAtom++;
    Registry().registered.push_back(MakeClass(*wc, atom));
    return atom;
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE instance) {
    auto& list = Registry().registered;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (NameIs(**it, className) && (*it)->instance == instance) {
            list.erase(it);
            return TRUE;
        }
    }
    return FALSE;
}

// The two name pointers handed out can point into the class object and hold only as long as it
// lives. On failure the output is left untouched.
BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, WNDCLASS* out) {
    std::shared_ptr<WindowClass> c = FindClass(className, instance);
    if (!c || out == nullptr) return FALSE;
    out->style = c->style;
    out->lpfnWndProc = c->proc;
    out->cbClsExtra = static_cast<int>(c->classExtra.size());
    out->cbWndExtra = c->windowExtra;
    out->hInstance = c->instance;
    out->hIcon = c->icon;
    out->hCursor = c->cursor;
    out->hbrBackground = c->background;
    out->lpszMenuName = c->menuName;
    out->lpszClassName = c->name.c_str();
    return TRUE;
}

int GetClassName(HWND hwnd, LPSTR buffer, int size) {
    Window* w = Find(hwnd);
    if (w == nullptr || buffer == nullptr || size <= 0) return 0;
    // One byte is kept for the terminator: "Button" with size 4 yields "But" and returns 3.
    std::size_t n = std::min<std::size_t>(w->windowClass->name.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, w->windowClass->name.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

LONG_PTR GetClassLongPtr(HWND hwnd, int index) {
    Window* w = Find(hwnd);
    if (w == nullptr) return 0;
    const WindowClass& c = *w->windowClass;
    switch (index) {
        case GCL_MENUNAME: return reinterpret_cast<LONG_PTR>(c.menuName);
        case GCL_HBRBACKGROUND: return c.background.value();
        case GCL_HCURSOR: return c.cursor.value();
        case GCL_HICON: return c.icon.value();
        case GCL_WNDPROC: return reinterpret_cast<LONG_PTR>(c.proc);
        case GCL_STYLE: return c.style;
        default: break;
    }
    // The whole LONG must fit: with 8 extra bytes and a 4-byte LONG, index 4 is accepted and 5
    // gives 0.
    if (index >= 0 && static_cast<std::size_t>(index) + sizeof(LONG) <= c.classExtra.size()) {
        LONG value;
        std::memcpy(&value, c.classExtra.data() + index, sizeof value);
        return value;
    }
    return 0;
}
