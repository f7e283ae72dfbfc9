// The layer's fonts for a program that draws text itself (the print library): the font file
// that stands for a face name, and text of the system's character set as UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace layer::fonts {

// The absolute path of the DejaVu file the layer draws the face with ("Courier New" gives the
// monospaced one), regular or bold.
std::string FontFileFor(const char* faceName, bool bold);

// The text (Windows-1252, as the system's strings are) in UTF-8; bytes without a character give '?'.
std::string Utf8Of(std::string_view text);

}  // namespace layer::fonts
