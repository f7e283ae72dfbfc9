// Drawing the bitmap buttons' pictures: a face with a raised or sunken frame, a pictogram and the
// caption in a small pixel font of the letters the captions use.
#include "mailsvc/button_pictures.h"

#include <cstring>
#include <string>

#include "win/gdi.h"

namespace {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 8;  // seven rows above the base line and one below it
constexpr int kGlyphAdvance = 6;
constexpr int kLabelTop = 21;
constexpr int kPictogramTop = 5;

// The 16 colours of the table, by index.
enum Colour : BYTE { kBlack = 0, kDarkRed = 1, kDarkGreen = 2, kDarkBlue = 4, kDarkGrey = 8, kFace = 7,
                     kRed = 9, kYellow = 11, kWhite = 15 };
constexpr COLORREF kTable[16] = {RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),   RGB(128, 128, 0),
                                 RGB(0, 0, 128),     RGB(128, 0, 128),   RGB(0, 128, 128), RGB(192, 192, 192),
                                 RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),   RGB(255, 255, 0),
                                 RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255), RGB(255, 255, 255)};

struct Glyph {
    char letter;
    std::array<const char*, kGlyphHeight> rows;
};

// '#' is ink.
constexpr Glyph kFont[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#", "....."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####.", "....."}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#....", "....."}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#", "....."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#....", "....."}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#", "....."}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####.", "....."}},
    {'a', {".....", ".....", ".###.", "....#", ".####", "#...#", ".####", "....."}},
    {'d', {"....#", "....#", ".####", "#...#", "#...#", "#...#", ".####", "....."}},
    {'e', {".....", ".....", ".###.", "#...#", "#####", "#....", ".###.", "....."}},
    {'i', {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###.", "....."}},
    {'l', {".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###.", "....."}},
    {'n', {".....", ".....", "####.", "#...#", "#...#", "#...#", "#...#", "....."}},
    {'o', {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###.", "....."}},
    {'p', {".....", ".....", "####.", "#...#", "#...#", "####.", "#....", "#...."}},
    {'r', {".....", ".....", "#.##.", "##..#", "#....", "#....", "#....", "....."}},
    {'s', {".....", ".....", ".####", "#....", ".###.", "....#", "####.", "....."}},
    {'t', {"..#..", "..#..", "#####", "..#..", "..#..", "..#..", "...##", "....."}},
    {'v', {".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#..", "....."}},
    {'w', {".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#.", "....."}},
    {'x', {".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "....."}},
    {'y', {".....", ".....", "#...#", "#...#", "#...#", ".####", "....#", ".###."}},
};

const Glyph* GlyphOf(char letter) {
    for (const Glyph& glyph : kFont)
        if (glyph.letter == letter) return &glyph;
    return nullptr;
}

Colour PictogramColour(char code) {
    switch (code) {
        case 'k': return kBlack;
        case 'w': return kWhite;
        case 'g': return kDarkGrey;
        case 'r': return kRed;
        case 'b': return kDarkBlue;
        case 'y': return kYellow;
        case 'n': return kDarkGreen;
        default: return kFace;
    }
}

class Canvas {
public:
    void Set(int x, int y, Colour colour) {
        if (x >= 0 && y >= 0 && x < kButtonPictureWidth && y < kButtonPictureHeight) pixels_[y][x] = colour;
    }
    Colour At(int x, int y) const { return pixels_[y][x]; }

private:
    Colour pixels_[kButtonPictureHeight][kButtonPictureWidth] = {};
};

void DrawFrame(Canvas& canvas, bool sunken) {
    const int right = kButtonPictureWidth - 1;
    const int bottom = kButtonPictureHeight - 1;
    for (int y = 0; y <= bottom; ++y)
        for (int x = 0; x <= right; ++x) canvas.Set(x, y, kFace);
    for (int x = 0; x <= right; ++x) {
        canvas.Set(x, 0, kBlack);
        canvas.Set(x, bottom, kBlack);
    }
    for (int y = 0; y <= bottom; ++y) {
        canvas.Set(0, y, kBlack);
        canvas.Set(right, y, kBlack);
    }
    const Colour light = sunken ? kDarkGrey : kWhite;
    const Colour shadow = sunken ? kFace : kDarkGrey;
    for (int x = 1; x < right; ++x) {
        canvas.Set(x, 1, light);
        canvas.Set(x, bottom - 1, shadow);
        if (!sunken) canvas.Set(x, bottom - 2, shadow);
    }
    for (int y = 1; y < bottom; ++y) {
        canvas.Set(1, y, light);
        canvas.Set(right - 1, y, shadow);
        if (!sunken) canvas.Set(right - 2, y, shadow);
    }
}

// The caption as shown: without '&' and trailing dots; mnemonic is the index of the letter after
// the '&', or -1.
std::string ShownCaption(const char* caption, int& mnemonic) {
    std::string shown;
    mnemonic = -1;
    for (const char* p = caption; *p != '\0'; ++p) {
        if (*p == '&' && p[1] != '\0') {
            mnemonic = static_cast<int>(shown.size());
            continue;
        }
        shown += *p;
    }
    while (!shown.empty() && shown.back() == '.') shown.pop_back();
    return shown;
}

// Draws ink in `ink`, and where the look is disabled a white shadow one pixel down and right.
void Ink(Canvas& canvas, int x, int y, Colour ink, bool embossed) {
    if (embossed && canvas.At(x + 1, y + 1) == kFace) canvas.Set(x + 1, y + 1, kWhite);
    canvas.Set(x, y, ink);
}

void DrawLabel(Canvas& canvas, const char* caption, int shift, bool disabled) {
    int mnemonic = -1;
    const std::string shown = ShownCaption(caption, mnemonic);
    const int width = static_cast<int>(shown.size()) * kGlyphAdvance - 1;
    const int left = (kButtonPictureWidth - width) / 2 + shift;
    const Colour ink = disabled ? kDarkGrey : kBlack;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Glyph* glyph = GlyphOf(shown[i]);
        const int x0 = left + static_cast<int>(i) * kGlyphAdvance;
        for (int row = 0; glyph != nullptr && row < kGlyphHeight; ++row)
            for (int column = 0; column < kGlyphWidth; ++column)
                if (glyph->rows[static_cast<std::size_t>(row)][column] == '#')
                    Ink(canvas, x0 + column, kLabelTop + shift + row, ink, disabled);
        if (static_cast<int>(i) == mnemonic)
            for (int column = 0; column < kGlyphWidth; ++column)
                Ink(canvas, x0 + column, kLabelTop + shift + kGlyphHeight + 1, ink, disabled);
    }
}

void DrawPictogram(Canvas& canvas, const Pictogram& pictogram, int shift, bool disabled) {
    const int left = (kButtonPictureWidth - kPictogramWidth) / 2 + shift;
    for (int row = 0; row < kPictogramHeight; ++row) {
        for (int column = 0; column < kPictogramWidth; ++column) {
            const char code = pictogram[static_cast<std::size_t>(row)][column];
            if (code == '.') continue;
            const Colour colour = disabled ? kDarkGrey : PictogramColour(code);
            Ink(canvas, left + column, kPictogramTop + shift + row, colour, disabled);
        }
    }
}

// A dotted frame inside the raised frame.
void DrawFocus(Canvas& canvas) {
    for (int x = 4; x < kButtonPictureWidth - 5; x += 2) {
        canvas.Set(x, 4, kBlack);
        canvas.Set(x, kButtonPictureHeight - 5, kBlack);
    }
    for (int y = 4; y < kButtonPictureHeight - 4; y += 2) {
        canvas.Set(4, y, kBlack);
        canvas.Set(kButtonPictureWidth - 5, y, kBlack);
    }
}

std::vector<BYTE> EncodeDib(const Canvas& canvas) {
    BITMAPINFOHEADER header;
    header.biWidth = kButtonPictureWidth;
    header.biHeight = -kButtonPictureHeight;  // rows top-down
    header.biBitCount = 4;
    header.biClrUsed = 16;
    constexpr int kRowBytes = (kButtonPictureWidth * 4 + 31) / 32 * 4;
    constexpr std::size_t kTableBytes = sizeof(RGBQUAD) * 16;
    std::vector<BYTE> dib(sizeof header + kTableBytes + kRowBytes * kButtonPictureHeight, 0);
    std::memcpy(dib.data(), &header, sizeof header);
    BYTE* table = dib.data() + sizeof header;
    for (std::size_t i = 0; i < 16; ++i) {
        table[i * 4] = GetBValue(kTable[i]);
        table[i * 4 + 1] = GetGValue(kTable[i]);
        table[i * 4 + 2] = GetRValue(kTable[i]);
    }
    BYTE* bits = table + kTableBytes;
    for (int y = 0; y < kButtonPictureHeight; ++y) {
        BYTE* row = bits + static_cast<std::size_t>(y) * kRowBytes;
        for (int x = 0; x < kButtonPictureWidth; ++x) {
            row[x / 2] = static_cast<BYTE>(row[x / 2] | (canvas.At(x, y) << (x % 2 ? 0 : 4)));
        }
    }
    return dib;
}

}  // namespace

std::vector<BYTE> DrawButtonPicture(const Pictogram& pictogram, const char* caption, ButtonLook look) {
    Canvas canvas;
    const bool sunken = look == ButtonLook::Down;
    const bool disabled = look == ButtonLook::Disabled;
    const int shift = sunken ? 1 : 0;
    DrawFrame(canvas, sunken);
    DrawPictogram(canvas, pictogram, shift, disabled);
    DrawLabel(canvas, caption, shift, disabled);
    if (look == ButtonLook::Focused) DrawFocus(canvas);
    return EncodeDib(canvas);
}
