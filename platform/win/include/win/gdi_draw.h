// Drawing operations: fills, frames, lines, pixels, blocks of bits, icons and text. Each one
// draws into the context's surface and is appended to the drawing log of its target.
#pragma once

#include "win/gdi_objects.h"
#include "win/types.h"

// Raster operations of the block transfers (source, destination, pattern = the selected brush).
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD SRCERASE = 0x00440328;
constexpr DWORD NOTSRCCOPY = 0x00330008;
constexpr DWORD NOTSRCERASE = 0x001100A6;
constexpr DWORD MERGECOPY = 0x00C000CA;
constexpr DWORD MERGEPAINT = 0x00BB0226;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD PATPAINT = 0x00FB0A09;
constexpr DWORD PATINVERT = 0x005A0049;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

// DrawText formats.
constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_EXPANDTABS = 0x0040;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_EXTERNALLEADING = 0x0200;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;

// ExtTextOut options.
constexpr UINT ETO_OPAQUE = 0x0002;
constexpr UINT ETO_CLIPPED = 0x0004;

struct TEXTMETRIC {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
    int tmWeight = 0;
    BYTE tmItalic = 0;
    BYTE tmUnderlined = 0;
    BYTE tmStruckOut = 0;
    BYTE tmFirstChar = 0;
    BYTE tmLastChar = 0;
    BYTE tmDefaultChar = 0;
    BYTE tmBreakChar = 0;
    BYTE tmPitchAndFamily = 0;  // bit 0 set: variable pitch, as the system reports it
    BYTE tmCharSet = 0;
    int tmOverhang = 0;
    int tmDigitizedAspectX = 0;
    int tmDigitizedAspectY = 0;
};
constexpr BYTE TMPF_FIXED_PITCH = 0x01;
constexpr BYTE TMPF_VECTOR = 0x02;
constexpr BYTE TMPF_TRUETYPE = 0x04;

// Rectangles and shapes (logical coordinates; right and bottom are outside).
int FillRect(HDC dc, LPCRECT rect, HBRUSH brush);
int FrameRect(HDC dc, LPCRECT rect, HBRUSH brush);
void InvertRect(HDC dc, LPCRECT rect);
// The dotted focus outline, drawn by XOR: drawing it twice takes it away.
void DrawFocusRect(HDC dc, LPCRECT rect);
// Outlined with the pen, filled with the brush.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);

// Lines with the pen and the line raster operation, from the current position.
DWORD MoveTo(HDC dc, int x, int y);  // the old position as MAKELONG(x, y)
BOOL MoveToEx(HDC dc, int x, int y, LPPOINT old);
BOOL LineTo(HDC dc, int x, int y);

COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour);
COLORREF GetPixel(HDC dc, int x, int y);  // CLR_INVALID outside the context
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Block transfers. Monochrome sources take the destination's text colour for black and its
// background colour for white; colour sources become white in a monochrome destination where
// they have the source context's background colour, black elsewhere.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSource, int ySource, DWORD rop);
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSource, int ySource,
                int sourceWidth, int sourceHeight, DWORD rop);
// Draws rows startScan .. startScan + scanCount of a device-independent bitmap (bits in the
// header's order), source rectangle (xSource, ySource, width, height) measured from its bottom-left
// corner as the system does. Returns the rows drawn, 0 on failure.
int SetDIBitsToDevice(HDC dc, int x, int y, int width, int height, int xSource, int ySource, UINT startScan,
                      UINT scanCount, const void* bits, const BITMAPINFO* info, UINT usage);
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);

// Text, in the selected font and text colour; the cell is filled with the background colour in
// OPAQUE mode. A count of -1 means up to the terminating NUL.
BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count);
BOOL ExtTextOut(HDC dc, int x, int y, UINT options, LPCRECT rect, LPCSTR text, UINT count, const int* dx);
// Lays out text in a rectangle; "&" underlines the next character unless DT_NOPREFIX ("&&" is an
// "&"). Returns the height of the text; DT_CALCRECT measures into rect without drawing.
int DrawText(HDC dc, LPCSTR text, int count, LPRECT rect, UINT format);
// Grey (disabled) text: drawn in the brush's colour, by the output procedure when one is given
// (it gets data and count and draws at 0, 0 of a context whose origin is moved to x, y).
using GRAYSTRINGPROC = BOOL(CALLBACK*)(HDC, LPARAM, int);
BOOL GrayString(HDC dc, HBRUSH brush, GRAYSTRINGPROC output, LPARAM data, int count, int x, int y, int width,
                int height);
DWORD GetTextExtent(HDC dc, LPCSTR text, int count);  // MAKELONG(width, height)
BOOL GetTextExtentPoint(HDC dc, LPCSTR text, int count, SIZE* size);
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
int GetTextFace(HDC dc, int size, LPSTR face);
