// Palette mode: an 8-bit DIB drawn with its palette, then animated without being drawn again.
#include "gdi_dib_data.h"
#include "gdi_test_support.h"

namespace {

using PaletteMode = GdiTest;

constexpr int kEntries = 217;

COLORREF Shade(int i) { return RGB(static_cast<BYTE>(i), static_cast<BYTE>(255 - i), static_cast<BYTE>(i / 2)); }

std::vector<BYTE> PaletteBytes(int offset) {
    std::vector<BYTE> bytes(sizeof(LOGPALETTE) + kEntries * sizeof(PALETTEENTRY));
    auto* log = reinterpret_cast<LOGPALETTE*>(bytes.data());
    log->palVersion = 0x300;
    log->palNumEntries = kEntries;
    for (int i = 0; i < kEntries; ++i) {
        COLORREF c = Shade((i + offset) % kEntries);
        log->palPalEntry[i] = PALETTEENTRY{GetRValue(c), GetGValue(c), GetBValue(c), PC_RESERVED};
    }
    return bytes;
}

TEST_F(PaletteMode, AnimatingReservedEntriesChangesThePictureWithoutRedrawing) {
    struct Case {
        int depth;
        bool animates;
    } cases[] = {{8, true}, {32, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("depth " + std::to_string(c.depth));
        ASSERT_TRUE(layer::SetScreenDepth(c.depth));
        HWND w = MakeWindow(RECT{0, 0, 40, 40});
        HDC dc = GetDC(w);
        EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), c.depth);
        EXPECT_EQ((GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE) != 0, c.depth == 8);
        EXPECT_EQ(GetDeviceCaps(dc, SIZEPALETTE), c.depth == 8 ? 256 : 0);

        std::vector<BYTE> logical = PaletteBytes(0);
        HPALETTE palette = CreatePalette(reinterpret_cast<LOGPALETTE*>(logical.data()));
        ASSERT_TRUE(palette);
        EXPECT_TRUE(SelectPalette(dc, palette, FALSE));
        EXPECT_EQ(RealizePalette(dc), c.depth == 8 ? static_cast<UINT>(kEntries) : 0u);

        std::vector<COLORREF> table;
        for (int i = 0; i < kEntries; ++i) table.push_back(Shade(i));
        std::vector<BYTE> dib = MakeDib(16, 16, 8, table, [](int x, int y) { return static_cast<DWORD>((y * 16 + x) % kEntries); });
        const BYTE* bits = dib.data() + BitsOffset(table.size());
        EXPECT_EQ(SetDIBitsToDevice(dc, 4, 4, 16, 16, 0, 0, 0, 16, bits, reinterpret_cast<const BITMAPINFO*>(dib.data()),
                                    DIB_RGB_COLORS),
                  16);
        EXPECT_EQ(Hex(ScreenPixel(4 + 5, 4 + 2)), Hex(Shade(2 * 16 + 5))) << "drawn in its own colours";
        EXPECT_EQ(Hex(PixelOf(w, 4 + 15, 4 + 15)), Hex(Shade((15 * 16 + 15) % kEntries)));

        std::size_t drawn = layer::DrawingLog(w).size();
        std::vector<BYTE> shifted = PaletteBytes(1);
        AnimatePalette(palette, 0, kEntries, reinterpret_cast<LOGPALETTE*>(shifted.data())->palPalEntry);
        EXPECT_EQ(layer::DrawingLog(w).size(), drawn) << "nothing drawn again";
        COLORREF now = ScreenPixel(4 + 5, 4 + 2);
        EXPECT_EQ(Hex(now), Hex(c.animates ? Shade(2 * 16 + 6) : Shade(2 * 16 + 5)));
        PALETTEENTRY entry;
        EXPECT_EQ(GetPaletteEntries(palette, 0, 1, &entry), 1u);
        EXPECT_EQ(RGB(entry.peRed, entry.peGreen, entry.peBlue), Shade(1)) << "the logical palette changed either way";
        ReleaseDC(w, dc);
        DestroyWindow(w);
    }
}

TEST_F(PaletteMode, OnlyReservedEntriesAnimate) {
    ASSERT_TRUE(layer::SetScreenDepth(8));
    std::vector<BYTE> bytes(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY));
    auto* log = reinterpret_cast<LOGPALETTE*>(bytes.data());
    log->palVersion = 0x300;
    log->palNumEntries = 2;
    log->palPalEntry[0] = PALETTEENTRY{10, 20, 30, 0};
    log->palPalEntry[1] = PALETTEENTRY{40, 50, 60, PC_RESERVED};
    HPALETTE palette = CreatePalette(log);
    ASSERT_TRUE(palette);
    PALETTEENTRY changes[2] = {{1, 1, 1, 0}, {2, 2, 2, 0}};
    AnimatePalette(palette, 0, 2, changes);
    PALETTEENTRY now[2];
    GetPaletteEntries(palette, 0, 2, now);
    EXPECT_EQ(now[0].peRed, 10);
    EXPECT_EQ(now[1].peRed, 2);
    EXPECT_EQ(now[1].peFlags, PC_RESERVED);
    LOGPALETTE wrong;
    wrong.palVersion = 0x200;
    wrong.palNumEntries = 1;
    EXPECT_FALSE(CreatePalette(&wrong));
}

TEST_F(PaletteMode, PlainColoursTakeTheNearestFixedColourAtFourAndEightBits) {
    struct Case {
        int depth;
        int numColours;
    } cases[] = {{8, 20}, {4, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE("depth " + std::to_string(c.depth));
        ASSERT_TRUE(layer::SetScreenDepth(c.depth));
        EXPECT_EQ(layer::ScreenDepth(), c.depth);
        HWND w = MakeWindow(RECT{0, 0, 10, 10});
        HDC dc = GetDC(w);
        EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), c.depth);
        EXPECT_EQ(GetDeviceCaps(dc, NUMCOLORS), c.numColours);
        EXPECT_EQ(GetDeviceCaps(dc, PLANES), 1);
        RECT r{0, 0, 10, 10};
        FillRect(dc, &r, CreateSolidBrush(RGB(250, 5, 5)));
        EXPECT_EQ(Hex(PixelOf(w, 1, 1)), Hex(RGB(255, 0, 0)));
        FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
        EXPECT_EQ(Hex(PixelOf(w, 1, 1)), Hex(RGB(192, 192, 192)));
        // Inversion works on indexes: the fixed colours are placed so that it inverts them.
        InvertRect(dc, &r);
        InvertRect(dc, &r);
        EXPECT_EQ(Hex(PixelOf(w, 1, 1)), Hex(RGB(192, 192, 192)));
        FillRect(dc, &r, HBRUSH(GetStockObject(BLACK_BRUSH)));
        InvertRect(dc, &r);
        EXPECT_EQ(Hex(PixelOf(w, 1, 1)), Hex(RGB(255, 255, 255)));
        BITMAP bm;
        GetObject(CreateCompatibleBitmap(dc, 2, 2), sizeof bm, &bm);
        EXPECT_EQ(bm.bmBitsPixel, c.depth);
        ReleaseDC(w, dc);
        DestroyWindow(w);
    }
    EXPECT_FALSE(layer::SetScreenDepth(16));
}

}  // namespace
