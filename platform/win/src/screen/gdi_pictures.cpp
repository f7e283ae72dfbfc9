// Pictures of windows and of the screen, as pixels and as PNG files.
#include "gdi/gdi_colours.h"
#include "screen/picture_png.h"
#include "screen/surface_compose.h"
#include "windows/window_manager.h"

namespace layer {
namespace {

Picture PictureOf(const gdi::Surface& s) {
    Picture p{s.width, s.height, std::vector<COLORREF>(s.pixels.size())};
    for (std::size_t i = 0; i < s.pixels.size(); ++i) p.pixels[i] = gdi::ColourOf(s.pixels[i], s.format);
    return p;
}

}  // namespace

Picture WindowPicture(HWND window) { return PictureOf(gdi::ComposeWindow(window)); }
Picture ScreenPicture() { return PictureOf(gdi::ComposeScreen()); }

BOOL WriteWindowPicture(HWND window, const std::string& path) {
    if (wm::Find(window) == nullptr) return FALSE;
    return gdi::WritePng(path, WindowPicture(window)) ? TRUE : FALSE;
}

BOOL WriteScreenPicture(const std::string& path) { return gdi::WritePng(path, ScreenPicture()) ? TRUE : FALSE; }

BOOL WritePicture(const Picture& picture, const std::string& path) {
    const bool whole = picture.width > 0 && picture.height > 0 &&
                       picture.pixels.size() == static_cast<std::size_t>(picture.width) * picture.height;
    return whole && gdi::WritePng(path, picture) ? TRUE : FALSE;
}

std::optional<Picture> ReadPicture(const std::string& path) { return gdi::ReadPng(path); }

}  // namespace layer
