// Face names to DejaVu files; FreeType faces are opened once a process and kept (a reset of the
// layer does not unload them).
#include "fonts/font_faces.h"

#include <strings.h>

#include <map>
#include <string>

#include "win/gdi_objects.h"

namespace layer::text {
namespace {

const FaceFamily kSans{"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", 0.88, FF_SWISS, false};
const FaceFamily kSerif{"DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf", 0.80, FF_ROMAN, false};
const FaceFamily kMono{"DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf", 1.0, FF_MODERN, true};

struct NamedFace {
    const char* name;
    const FaceFamily* family;
};

const NamedFace kNamedFaces[] = {
    {"MS Sans Serif", &kSans}, {"Helv", &kSans},         {"Helvetica", &kSans},  {"Arial", &kSans},
    {"System", &kSans},        {"MS Shell Dlg", &kSans}, {"MS Serif", &kSerif},  {"Tms Rmn", &kSerif},
    {"Times New Roman", &kSerif}, {"Times", &kSerif},    {"Courier", &kMono},    {"Courier New", &kMono},
    {"Terminal", &kMono},      {"Fixedsys", &kMono},
};

// The printable characters 0x80-0x9F of Windows-1252 (0 where it has none).
constexpr unsigned short kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

FT_Library Library() {
    static FT_Library library = [] {
        FT_Library l = nullptr;
        return FT_Init_FreeType(&l) == 0 ? l : nullptr;
    }();
    return library;
}

}  // namespace

const FaceFamily& FamilyFor(const char* faceName, BYTE pitchAndFamily) {
    if (faceName != nullptr)
        for (const NamedFace& f : kNamedFaces)
            if (strcasecmp(f.name, faceName) == 0) return *f.family;
    if ((pitchAndFamily & 0x03) == FIXED_PITCH || (pitchAndFamily & 0xF0) == FF_MODERN) return kMono;
    if ((pitchAndFamily & 0xF0) == FF_ROMAN) return kSerif;
    return kSans;
}

FT_Face OpenFace(const char* file) {
    static std::map<std::string, FT_Face> faces;
    auto it = faces.find(file);
    if (it != faces.end()) return it->second;
    FT_Face face = nullptr;
    if (Library() == nullptr || FT_New_Face(Library(), (std::string(kFontDirectory) + file).c_str(), 0, &face) != 0)
        face = nullptr;
    faces.emplace(file, face);
    return face;
}

unsigned long CharacterOf(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80] ? kHighControls[byte - 0x80] : '?';
    return byte;
}

}  // namespace layer::text
