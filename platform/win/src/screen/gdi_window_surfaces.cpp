// Window surfaces, kept by window handle; those of destroyed windows are dropped as they are met.
#include <algorithm>
#include <map>

#include "gdi/gdi_colours.h"
#include "screen/gdi_window_surfaces.h"
#include "win/layer.h"
#include "windows/window_manager.h"

namespace layer::gdi {
namespace {

// A surface covers at most this many pixels each way; a larger window is drawn in that part.
constexpr int kMaxSide = 4096;

std::map<WORD, Surface>& Surfaces() {
    static std::map<WORD, Surface> surfaces;
    return surfaces;
}

const ResetPart reset{[] { Surfaces().clear(); }};

void DropDestroyed() {
    auto& all = Surfaces();
    for (auto it = all.begin(); it != all.end();)
        it = wm::Find(HWND::FromValue(it->first)) ? std::next(it) : all.erase(it);
}

}  // namespace

Surface* WindowSurface(HWND hwnd) {
    const wm::Window* w = wm::Find(hwnd);
    if (w == nullptr) return nullptr;
    DropDestroyed();
    int width = std::clamp(w->rect.right - w->rect.left, 0, kMaxSide);
    int height = std::clamp(w->rect.bottom - w->rect.top, 0, kMaxSide);
    PixelFormat format = ScreenFormat();
    std::uint32_t white = PixelOf(RGB(255, 255, 255), format, HPALETTE());
    auto [it, added] = Surfaces().try_emplace(hwnd.value(), format, width, height, white);
    Surface& s = it->second;
    if (s.format != format) s = Surface(format, width, height, white);
    if (s.width != width || s.height != height) s.Resize(width, height, white);
    return &s;
}

}  // namespace layer::gdi
