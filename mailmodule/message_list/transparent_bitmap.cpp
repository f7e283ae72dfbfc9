/*
 * Draws a bitmap so that pixels of one colour leave the target as it was, by combining the picture
 * and a one-bit mask with the target in three copies. DrawTransparentBitmap builds both in memory
 * contexts, which TakeMapping first gives the target's coordinates. The target's colours are
 * changed for the copies and put back at the end.
 */
#include "mailmodule/message_list/transparent_bitmap.h"

namespace crvmail {
namespace {

// The memory context takes the target's mapping, so that the copies line up with it.
void TakeMapping(HDC memory, HDC target) {
    // The mode goes first because extents take effect only in the isotropic and anisotropic modes.
    SetMapMode(memory, GetMapMode(target));
    const DWORD windowExtent = GetWindowExt(target);
    const DWORD viewportExtent = GetViewportExt(target);
    const DWORD origin = GetWindowOrg(target);
    // LOWORD and HIWORD are unsigned; the cast brings the sign back, so that 0xFF9C is -100 and
    // not 65436.
    SetWindowExt(memory, static_cast<SHORT>(LOWORD(windowExtent)), static_cast<SHORT>(HIWORD(windowExtent)));
    SetViewportExt(memory, static_cast<SHORT>(LOWORD(viewportExtent)), static_cast<SHORT>(HIWORD(viewportExtent)));
    SetWindowOrg(memory, static_cast<SHORT>(LOWORD(origin)), static_cast<SHORT>(HIWORD(origin)));
}

}  // namespace

void DrawTransparentBitmap(HDC dc, HBITMAP bitmap, int x, int y, COLORREF transparent) {
    if (!bitmap) return;
    const bool own = !dc;
    HDC target = own ? GetDC(HWND()) : dc;
    BITMAP info{};
    GetObject(bitmap, sizeof info, &info);
    // A one-bit source is copied with 0 as the text colour and 1 as the background colour. Black
    // and white make the mask all zeros or all ones, as the AND below needs.
    const COLORREF oldText = SetTextColor(target, RGB(0, 0, 0));
    const COLORREF oldBack = SetBkColor(target, RGB(255, 255, 255));

    HDC picture = CreateCompatibleDC(target);
    HDC mask = CreateCompatibleDC(target);
    HBITMAP maskBitmap = CreateBitmap(info.bmWidth, info.bmHeight, 1, 1, nullptr);
    HGDIOBJ oldPicture = SelectObject(picture, bitmap);
    HGDIOBJ oldMask = SelectObject(mask, maskBitmap);
    TakeMapping(picture, target);
    TakeMapping(mask, target);
    // The mask is white where the picture has the transparent colour, black elsewhere.
    const COLORREF pictureBack = SetBkColor(picture, transparent);
    BitBlt(mask, 0, 0, info.bmWidth, info.bmHeight, picture, 0, 0, SRCCOPY);
    SetBkColor(picture, pictureBack);
    // With target 0x0F and picture 0x33 the XOR gives 0x3C. Where the mask is white, AND keeps
    // 0x3C and the second XOR restores 0x0F; where it is black, AND gives 0 and the XOR leaves
    // 0x33.
    BitBlt(target, x, y, info.bmWidth, info.bmHeight, picture, 0, 0, SRCINVERT);
    BitBlt(target, x, y, info.bmWidth, info.bmHeight, mask, 0, 0, SRCAND);
    BitBlt(target, x, y, info.bmWidth, info.bmHeight, picture, 0, 0, SRCINVERT);

    // A bitmap cannot be deleted while selected, and the caller's bitmap must be let go before its
    // context is deleted.
    SelectObject(mask, oldMask);
    SelectObject(picture, oldPicture);
    DeleteObject(maskBitmap);
    DeleteDC(mask);
    DeleteDC(picture);
    SetBkColor(target, oldBack);
    SetTextColor(target, oldText);
    if (own) ReleaseDC(HWND(), target);
}

}  // namespace crvmail
