// The screen of the layer: its depth, the pictures of windows and of the whole screen, and the
// font the layer measures and draws dialogs and controls with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "win/types.h"

namespace layer {

// 32 (colour), 8 (palette mode: surfaces hold palette indexes and a picture reads the screen
// palette when it is taken) or 4 (sixteen fixed colours). Changing the depth repaints every
// window. Returns FALSE for any other depth.
BOOL SetScreenDepth(int bitsPerPixel);
int ScreenDepth();

// Pictures as RGB PNG files with 8 bits a channel: a window with its children, or the screen
// with the top-level windows composed by z-order and what was drawn on the screen context.
// FALSE when the window does not exist or the file cannot be written.
BOOL WriteWindowPicture(HWND window, const std::string& path);
BOOL WriteScreenPicture(const std::string& path);

// A picture read back: rows top first, pixels RGB(r, g, b).
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
// Writes any picture (one taken elsewhere: a test's screenshot) as a PNG file like the ones above;
// FALSE when its pixels do not fill its size or the file cannot be written.
BOOL WritePicture(const Picture& picture, const std::string& path);
// Reads a PNG file; nothing when the file is missing or not a PNG.
std::optional<Picture> ReadPicture(const std::string& path);
// The picture of a window or of the screen, as it would be written.
Picture WindowPicture(HWND window);
Picture ScreenPicture();

// The dialog font (MS Sans Serif, 8 points), which controls without a font of their own measure
// and draw with: a system-owned font that is never deleted.
HFONT DialogFont();

}  // namespace layer
