// The program's pictures, drawn in code as device-independent bitmaps: the two arrow buttons in
// their four states, the small pictures of the lists and the program's icon (24 bits), and the
// About box's hidden picture (256 colours).
#pragma once

#include <vector>

#include "win/resources.h"

// The background of the small list pictures, which the lists leave out when they draw them.
inline constexpr COLORREF kListPictureBackground = RGB(0, 0, 255);

// Every picture of the program under its bitmap id.
std::vector<layer::PictureResource> AdminBitmapResources();
// The icon of resource 1.
std::vector<layer::PictureResource> AdminIconResources();
