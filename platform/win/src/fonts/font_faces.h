// The font files behind the face names the system asks for (internal), opened once a process.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include "win/types.h"

namespace layer::text {

// Where the DejaVu files lie.
constexpr const char* kFontDirectory = "/usr/share/fonts/truetype/dejavu/";

// A family of DejaVu files standing in for the faces of the system, and how much narrower it is
// drawn so that text takes the room the original faces took.
struct FaceFamily {
    const char* regularFile;
    const char* boldFile;
    double widthScale;
    BYTE family;  // FF_SWISS, FF_ROMAN, FF_MODERN
    bool fixedPitch;
};

// "MS Sans Serif", "Helv", "Arial", "System" ... are sans serif; "MS Serif", "Times New Roman" ...
// serif; "Courier", "Courier New" ... monospaced; any other face follows the pitch and family asked.
const FaceFamily& FamilyFor(const char* faceName, BYTE pitchAndFamily);
// The opened face of a file of the family, or null when it cannot be opened.
FT_Face OpenFace(const char* file);
// The Unicode character of a byte of the system's character set (Windows-1252).
unsigned long CharacterOf(unsigned char byte);

}  // namespace layer::text
