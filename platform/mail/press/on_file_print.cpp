// OnFilePrint: the text file laid out on pages and written as a PDF into the print folder.
#include <cairo.h>
#include <dlfcn.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "host/press.h"
#include "page_layout.h"
#include "pdf_pages.h"
#include "print_folder.h"
#include "win/files.h"
#include "win/font_files.h"
#include "win/paths.h"

namespace {

constexpr const char* kPrintFace = "Courier New";

// The file's text up to its first NUL byte; false when it cannot be read.
bool ReadText(const std::string& path, std::string* text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    *text = bytes.str();
    text->erase(std::min(text->find('\0'), text->size()));
    return true;
}

// cairo sets up static data once that only a loaded cairo reaches: cairo stays loaded when this
// library is freed after a print, so that the data is not lost at every print.
void KeepCairoLoaded() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&cairo_version), &info) != 0 && info.dli_fname != nullptr) {
        dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

}  // namespace

extern "C" LONG OnFilePrint(LPCSTR kind, LPCSTR path, DWORD /*reserved*/, HWND /*parent*/) {
    std::string text;
    if (path == nullptr || !ReadText(layer::MapPath(path), &text)) return 1;
    KeepCairoLoaded();
    const std::string folder = press::PrintFolder();
    if (folder.empty()) return 2;
    const std::string kindText = kind != nullptr ? kind : "";
    std::string pdfPath;
    const int fd = press::CreatePrintFile(folder, kindText, &pdfPath);
    if (fd < 0) return 2;
    const std::string fontFile = layer::fonts::FontFileFor(kPrintFace, false);
    bool written = false;
    {
        const press::FontLibrary fonts;
        std::vector<std::string> lines = press::LayOutLines(text, press::ColumnsPerLine(fonts, fontFile));
        for (std::string& line : lines) line = layer::fonts::Utf8Of(line);
        written = press::WritePdfPages(fd, fonts, lines, fontFile, kindText);
    }
    const bool closed = close(fd) == 0;
    if (written && closed) return 0;
    unlink(pdfPath.c_str());
    return 3;
}
