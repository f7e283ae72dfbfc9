#include "pdf_pages.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <unistd.h>

#include <cerrno>

namespace press {
namespace {

constexpr int kLinesPerPage = static_cast<int>((kPageHeight - 2 * kMargin) / kLineHeight);

cairo_status_t WriteToFd(void* closure, const unsigned char* data, unsigned int length) {
    const int fd = *static_cast<int*>(closure);
    while (length > 0) {
        const ssize_t n = write(fd, data, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return CAIRO_STATUS_WRITE_ERROR;
        data += n;
        length -= static_cast<unsigned int>(n);
    }
    return CAIRO_STATUS_SUCCESS;
}

const cairo_user_data_key_t kFaceKey{};

// A cairo font face of the file; it closes its FreeType face when cairo lets it go. Null when the
// file cannot be opened.
cairo_font_face_t* FontFace(FT_Library library, const std::string& fontFile) {
    FT_Face face = nullptr;
    if (library == nullptr || FT_New_Face(library, fontFile.c_str(), 0, &face) != 0) return nullptr;
    cairo_font_face_t* font = cairo_ft_font_face_create_for_ft_face(face, 0);
    if (cairo_font_face_set_user_data(font, &kFaceKey, face, [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); }) !=
        CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(font);
        FT_Done_Face(face);
        return nullptr;
    }
    return font;
}

}  // namespace

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
}

FontLibrary::~FontLibrary() {
    // cairo's caches hold faces of this library: they go first.
    cairo_debug_reset_static_data();
    if (library_ != nullptr) FT_Done_FreeType(library_);
}

int ColumnsPerLine(const FontLibrary& fonts, const std::string& fontFile) {
    cairo_font_face_t* font = FontFace(fonts.library(), fontFile);
    if (font == nullptr) return 80;
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    cairo_set_font_face(cr, font);
    cairo_set_font_size(cr, kFontSize);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, "M", &extents);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    cairo_font_face_destroy(font);
    return extents.x_advance > 0 ? static_cast<int>((kPageWidth - 2 * kMargin) / extents.x_advance) : 80;
}

bool WritePdfPages(int fd, const FontLibrary& fonts, const std::vector<std::string>& lines,
                   const std::string& fontFile, const std::string& title) {
    cairo_font_face_t* font = FontFace(fonts.library(), fontFile);
    if (font == nullptr) return false;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(WriteToFd, &fd, kPageWidth, kPageHeight);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_t* cr = cairo_create(surface);
    cairo_set_font_face(cr, font);
    cairo_set_font_size(cr, kFontSize);
    cairo_set_source_rgb(cr, 0, 0, 0);
    int onPage = 0;
    for (const std::string& line : lines) {
        if (onPage == kLinesPerPage) {
            cairo_show_page(cr);
            onPage = 0;
        }
        cairo_move_to(cr, kMargin, kMargin + kFontSize + onPage * kLineHeight);
        cairo_show_text(cr, line.c_str());
        ++onPage;
    }
    cairo_show_page(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    cairo_font_face_destroy(font);
    return written;
}

}  // namespace press
