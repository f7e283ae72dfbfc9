/*
 * Gives other code the path of the font file behind a face name, and turns text in the system's
 * character set into UTF-8, both through the lookups that font drawing uses.
 */
#include "win/font_files.h"

#include "fonts/font_faces.h"

namespace layer::fonts {

std::string FontFileFor(const char* faceName, bool bold) {
    const text::FaceFamily& family = text::FamilyFor(faceName, 0);
    return std::string(text::kFontDirectory) + (bold ? family.boldFile : family.regularFile);
}

// A code takes one to three bytes: 0x20AC, the euro sign, gives E2 82 AC.
std::string Utf8Of(std::string_view text) {
    std::string utf8;
    for (char c : text) {
        const unsigned long code = text::CharacterOf(static_cast<unsigned char>(c));
        if (code < 0x80) {
            utf8 += static_cast<char>(code);
        } else if (code < 0x800) {
            utf8 += static_cast<char>(0xC0 | (code >> 6));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | (code >> 12));
            utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}

}  // namespace layer::fonts
