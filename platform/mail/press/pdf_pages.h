// Writing laid-out lines as the pages of a PDF with cairo.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>
#include <string_view>
#include <vector>

namespace press {

// A4 pages with margins, in points.
constexpr double kPageWidth = 595.0;
constexpr double kPageHeight = 842.0;
constexpr double kMargin = 56.0;
constexpr double kFontSize = 10.0;
constexpr double kLineHeight = 12.0;

// The FreeType library of one print, with cairo's caches of its faces: both go when it goes, so
// that nothing is left over when the print library is unloaded.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    FT_Library library() const { return library_; }

private:
    FT_Library library_ = nullptr;
};

// How many characters of the font file's face fit across a page.
int ColumnsPerLine(const FontLibrary& fonts, const std::string& fontFile);

// Writes the lines (UTF-8), as many to a page as fit, into the open file descriptor, with title
// as the document's title. False when the font or the PDF could not be made.
bool WritePdfPages(int fd, const FontLibrary& fonts, const std::vector<std::string>& lines,
                   const std::string& fontFile, const std::string& title);

}  // namespace press
