// Memory contexts and block transfers: monochrome and colour conversions, the transparent-bitmap
// sequence, stretching, and selected objects that cannot be deleted.
#include <vector>

#include "gdi_test_support.h"

namespace {

using Blits = GdiTest;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 128, 0);

// A colour bitmap 8 x 8: a red square on pure blue (the transparent colour), made by drawing.
HBITMAP MakeSprite(HDC screen) {
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all{0, 0, 8, 8}, square{2, 2, 6, 6};
    FillRect(dc, &all, CreateSolidBrush(kBlue));
    FillRect(dc, &square, CreateSolidBrush(kRed));
    SelectObject(dc, old);
    DeleteDC(dc);
    return bitmap;
}

TEST_F(Blits, TheMaskSequenceDrawsABitmapWithATransparentColour) {
    HWND w = MakeWindow(RECT{0, 0, 20, 20});
    HDC dest = GetDC(w);
    RECT all{0, 0, 20, 20};
    FillRect(dest, &all, CreateHatchBrush(HS_CROSS, kGreen));
    layer::Picture before = layer::WindowPicture(w);

    HBITMAP sprite = MakeSprite(dest);
    HDC image = CreateCompatibleDC(dest);
    SelectObject(image, sprite);
    // The mask: white where the image has the transparent colour (its context's background).
    HBITMAP mask = CreateBitmap(8, 8, 1, 1, nullptr);
    HDC maskDc = CreateCompatibleDC(dest);
    SelectObject(maskDc, mask);
    SetBkColor(image, kBlue);
    EXPECT_TRUE(BitBlt(maskDc, 0, 0, 8, 8, image, 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(maskDc, 0, 0), kWhite);
    EXPECT_EQ(GetPixel(maskDc, 3, 3), kBlack);

    SetBkColor(dest, kWhite);
    SetTextColor(dest, kBlack);
    BitBlt(dest, 4, 4, 8, 8, image, 0, 0, SRCINVERT);
    BitBlt(dest, 4, 4, 8, 8, maskDc, 0, 0, SRCAND);
    BitBlt(dest, 4, 4, 8, 8, image, 0, 0, SRCINVERT);

    layer::Picture after = layer::WindowPicture(w);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            bool inSquare = x >= 6 && x < 10 && y >= 6 && y < 10;
            EXPECT_EQ(Hex(after.At(x, y)), Hex(inSquare ? kRed : before.At(x, y))) << x << "," << y;
        }
    auto log = layer::DrawingLog(w);
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[1].call, "BitBlt");
    EXPECT_EQ(log[1].object, HandleWord(sprite));
    EXPECT_EQ(log[2].object, HandleWord(mask));
    EXPECT_EQ(log[2].args.back(), static_cast<int>(SRCAND));
    EXPECT_EQ(layer::DrawingLog(mask).size(), 1u) << "the mask's own log has its making";
    DeleteDC(image);
    DeleteDC(maskDc);
    ReleaseDC(w, dest);
}

TEST_F(Blits, MonochromeSourcesTakeTheTextAndBackgroundColours) {
    HWND w = MakeWindow(RECT{0, 0, 16, 4});
    HDC dest = GetDC(w);
    // One row of words: 0xF0 0x0F = four white, four black, four black, four white... per byte.
    const BYTE bits[] = {0xF0, 0x0F};
    HBITMAP mono = CreateBitmap(16, 1, 1, 1, bits);
    BITMAP info;
    EXPECT_EQ(GetObject(mono, sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 16);
    EXPECT_EQ(info.bmBitsPixel, 1);
    EXPECT_EQ(info.bmWidthBytes, 2);
    HDC src = CreateCompatibleDC(dest);
    SelectObject(src, mono);
    SetTextColor(dest, kRed);
    SetBkColor(dest, kBlue);
    BitBlt(dest, 0, 0, 16, 1, src, 0, 0, SRCCOPY);
    EXPECT_EQ(Hex(PixelOf(w, 0, 0)), Hex(kBlue)) << "set bits are white: the background colour";
    EXPECT_EQ(Hex(PixelOf(w, 4, 0)), Hex(kRed)) << "clear bits are black: the text colour";
    EXPECT_EQ(Hex(PixelOf(w, 12, 0)), Hex(kBlue));
    BitBlt(dest, 0, 1, 16, 1, src, 0, 0, NOTSRCCOPY);
    EXPECT_EQ(Hex(PixelOf(w, 0, 1)), Hex(kBlue ^ 0xFFFFFF));
    DeleteDC(src);
    ReleaseDC(w, dest);
}

TEST_F(Blits, StretchingRepeatsAndDropsPixels) {
    HWND w = MakeWindow(RECT{0, 0, 20, 20});
    HDC dest = GetDC(w);
    HDC src = CreateCompatibleDC(dest);
    SelectObject(src, MakeSprite(dest));
    EXPECT_TRUE(StretchBlt(dest, 0, 0, 16, 16, src, 0, 0, 8, 8, SRCCOPY));
    EXPECT_EQ(Hex(PixelOf(w, 3, 3)), Hex(kBlue));
    EXPECT_EQ(Hex(PixelOf(w, 4, 4)), Hex(kRed));
    EXPECT_EQ(Hex(PixelOf(w, 11, 11)), Hex(kRed));
    EXPECT_EQ(Hex(PixelOf(w, 12, 12)), Hex(kBlue));
    EXPECT_EQ(Hex(PixelOf(w, 16, 16)), Hex(kWhite));
    StretchBlt(dest, 0, 0, 4, 4, src, 0, 0, 8, 8, SRCCOPY);
    EXPECT_EQ(Hex(PixelOf(w, 1, 1)), Hex(kRed));
    EXPECT_EQ(Hex(PixelOf(w, 0, 0)), Hex(kBlue));
    DeleteDC(src);
    ReleaseDC(w, dest);
}

TEST_F(Blits, SelectedObjectsAreNotDeletedAndStockOnesNever) {
    HDC dc = CreateCompatibleDC(NULL);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 4, 4);
    BITMAP info;
    GetObject(bitmap, sizeof info, &info);
    EXPECT_EQ(info.bmBitsPixel, 1) << "compatible with a new memory context: monochrome";
    HGDIOBJ first = SelectObject(dc, bitmap);
    EXPECT_TRUE(first);
    HBRUSH brush = CreateSolidBrush(kRed);
    SelectObject(dc, brush);
    EXPECT_FALSE(DeleteObject(bitmap));
    EXPECT_FALSE(DeleteObject(brush));
    HDC other = CreateCompatibleDC(NULL);
    EXPECT_FALSE(SelectObject(other, bitmap)) << "a bitmap is in one context at a time";
    SelectObject(dc, first);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_FALSE(DeleteObject(brush)) << "gone";
    EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));
    EXPECT_TRUE(GetObject(GetStockObject(BLACK_PEN), 0, nullptr)) << "stock objects stay";
    EXPECT_FALSE(SelectObject(GetDC(NULL), CreateBitmap(2, 2, 1, 1, nullptr))) << "bitmaps go into memory contexts";
    DeleteDC(other);
    DeleteDC(dc);
}

}  // namespace
