// Writing and reading PNG files with libpng. Errors come back through longjmp into the call that
// set the jump, which then closes the file and reports failure.
#include "screen/picture_png.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

namespace layer::gdi {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// libpng reports through these: failures come back as a false result, nothing is printed.
void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void Ignore(png_structp, png_const_charp) {}

// Rows of RGB bytes for libpng.
std::vector<png_byte> RowsOf(const layer::Picture& p) {
    std::vector<png_byte> bytes(static_cast<std::size_t>(p.width) * p.height * 3);
    for (std::size_t i = 0; i < p.pixels.size(); ++i) {
        bytes[i * 3] = GetRValue(p.pixels[i]);
        bytes[i * 3 + 1] = GetGValue(p.pixels[i]);
        bytes[i * 3 + 2] = GetBValue(p.pixels[i]);
    }
    return bytes;
}

bool Write(std::FILE* file, const layer::Picture& p, const std::vector<png_byte>& bytes) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    std::vector<png_bytep> rows(static_cast<std::size_t>(p.height));
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, 6);
    png_set_IHDR(png, info, static_cast<png_uint_32>(p.width), static_cast<png_uint_32>(p.height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    for (int y = 0; y < p.height; ++y)
        rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(bytes.data() + static_cast<std::size_t>(y) * p.width * 3);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool Read(std::FILE* file, layer::Picture& out) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file);
    png_read_png(png, info, PNG_TRANSFORM_STRIP_16 | PNG_TRANSFORM_PACKING | PNG_TRANSFORM_EXPAND | PNG_TRANSFORM_STRIP_ALPHA,
                 nullptr);
    int width = static_cast<int>(png_get_image_width(png, info));
    int height = static_cast<int>(png_get_image_height(png, info));
    int channels = png_get_channels(png, info);
    png_bytepp rows = png_get_rows(png, info);
    out = layer::Picture{width, height, std::vector<COLORREF>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const png_byte* p = rows[y] + static_cast<std::size_t>(x) * channels;
            out.pixels[static_cast<std::size_t>(y) * width + x] = channels >= 3 ? RGB(p[0], p[1], p[2]) : RGB(p[0], p[0], p[0]);
        }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

bool WritePng(const std::string& path, const layer::Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0) return false;
    std::vector<png_byte> bytes = RowsOf(picture);
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    bool written = Write(file.get(), picture, bytes);
    return std::fclose(file.release()) == 0 && written;
}

std::optional<layer::Picture> ReadPng(const std::string& path) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    png_byte signature[8];
    if (std::fread(signature, 1, 8, file.get()) != 8 || png_sig_cmp(signature, 0, 8) != 0) return std::nullopt;
    std::rewind(file.get());
    layer::Picture picture;
    if (!Read(file.get(), picture)) return std::nullopt;
    return picture;
}

}  // namespace layer::gdi
