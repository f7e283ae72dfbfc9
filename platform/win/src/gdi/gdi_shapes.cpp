// Rectangles, frames, inversions, focus outlines, ellipses and pattern blocks.
#include <algorithm>
#include <cmath>

#include "gdi/gdi_raster.h"
#include "gdi/gdi_record.h"
#include "gdi/gdi_rops.h"
#include "win/gdi_draw.h"

using namespace layer::gdi;

namespace {

// Draws filled, framed and inverted rectangles, focus outlines, ellipses and pattern blocks. Each
// public call hands Draw a log record, a Mix saying whether the operation covers or inverts, and a
// callback that paints on the canvas. The callback first converts the logical rectangle to surface
// coordinates and resolves pens and brushes there, since their pixel values depend on the canvas.
// Brush patterns are looked up with the canvas origin taken off, so they follow device positions.
RECT Args(LPCRECT r) { return r ? *r : RECT{}; }

// R2_NOT ignores the pen value, so the 0 has no effect; inverting a pixel twice restores it.
void InvertPixel(Canvas& c, int x, int y) { Plot(c, x, y, 0, R2_NOT); }

template <class F>
void ForEachInside(Canvas& c, const RECT& r, F f) {
    // Visits only pixels within the clip, so a callback may write to the surface without Plot's
    // own test.
    for (int y = std::max(r.top, c.clip.top); y < std::min(r.bottom, c.clip.bottom); ++y)
        for (int x = std::max(r.left, c.clip.left); x < std::min(r.right, c.clip.right); ++x) f(x, y);
}

// Operations such as R2_NOT and R2_XORPEN count as inverting, because their result flips with the
// destination bit whatever the pen bit is.
Mix MixOfRop2(HDC hdc) { return Rop2Inverts(GetROP2(hdc)) ? Mix::Inverts : Mix::Covers; }

bool InEllipse(double x, double y, const RECT& r) {
    double a = (r.right - r.left) / 2.0, b = (r.bottom - r.top) / 2.0;
    // The half pixel centres the shape on pixel positions: for left 0 and right 4 the centre is
    // 1.5, so columns 0 and 3 lie equally far from it. An empty rectangle would divide by 0, so
    // callers rule it out first.
    double cx = r.left + a - 0.5, cy = r.top + b - 0.5;
    double nx = (x - cx) / a, ny = (y - cy) / b;
    return nx * nx + ny * ny <= 1.0;
}

}  // namespace

int FillRect(HDC hdc, LPCRECT rect, HBRUSH brush) {
    if (rect == nullptr || !brush) return 0;
    RECT r = *rect;
    return Draw(hdc, Record("FillRect", {r.left, r.top, r.right, r.bottom}, brush.value()), Mix::Covers,
                [&](Canvas& c) { FillArea(c, c.ToSurface(r), ResolveBrush(c, brush), R2_COPYPEN); })
               ? 1
               : 0;
}

int FrameRect(HDC hdc, LPCRECT rect, HBRUSH brush) {
    if (rect == nullptr || !brush) return 0;
    RECT r = *rect;
    return Draw(hdc, Record("FrameRect", {r.left, r.top, r.right, r.bottom}, brush.value()), Mix::Covers,
                [&](Canvas& c) {
                    RECT s = c.ToSurface(r);
                    if (s.right <= s.left || s.bottom <= s.top) return;
                    BrushPaint b = ResolveBrush(c, brush);
                    // Each side is one device pixel thick whatever the mapping. The strips overlap
                    // at the corners, which does no harm because R2_COPYPEN writes the same value
                    // again.
                    FillArea(c, RECT{s.left, s.top, s.right, s.top + 1}, b, R2_COPYPEN);
                    FillArea(c, RECT{s.left, s.bottom - 1, s.right, s.bottom}, b, R2_COPYPEN);
                    FillArea(c, RECT{s.left, s.top, s.left + 1, s.bottom}, b, R2_COPYPEN);
                    FillArea(c, RECT{s.right - 1, s.top, s.right, s.bottom}, b, R2_COPYPEN);
                })
               ? 1
               : 0;
}

void InvertRect(HDC hdc, LPCRECT rect) {
    // A null rectangle is taken as all zeros, so the call still reaches Draw with its record.
    RECT r = Args(rect);
    Draw(hdc, Record("InvertRect", {r.left, r.top, r.right, r.bottom}), Mix::Inverts,
         [&](Canvas& c) { ForEachInside(c, c.ToSurface(r), [&](int x, int y) { InvertPixel(c, x, y); }); });
}

void DrawFocusRect(HDC hdc, LPCRECT rect) {
    RECT r = Args(rect);
    Draw(hdc, Record("DrawFocusRect", {r.left, r.top, r.right, r.bottom}), Mix::Inverts, [&](Canvas& c) {
        RECT s = c.ToSurface(r);
        if (s.right <= s.left || s.bottom <= s.top) return;
        // Every other pixel of the outline, by device position, so that two outlines meet evenly.
        auto dot = [&](int x, int y) {
            if (((x - c.origin.x + y - c.origin.y) & 1) == 0) InvertPixel(c, x, y);
        };
        for (int x = s.left; x < s.right; ++x) {
            dot(x, s.top);
            // In an outline one pixel high both edges are the same row; inverting it twice would
            // make it vanish.
            if (s.bottom - 1 > s.top) dot(x, s.bottom - 1);
        }
        // The corners belong to the horizontal edges, so the sides leave them out and do not
        // invert them back.
        for (int y = s.top + 1; y < s.bottom - 1; ++y) {
            dot(s.left, y);
            if (s.right - 1 > s.left) dot(s.right - 1, y);
        }
    });
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    return Draw(hdc, Record("Rectangle", {left, top, right, bottom}), MixOfRop2(hdc), [&](Canvas& c) {
        RECT s = c.ToSurface(RECT{left, top, right, bottom});
        PenPaint pen = ResolvePen(c);
        BrushPaint brush = ResolveBrush(c, c.dc.state.brush);
        int rop2 = c.dc.state.rop2;
        if (pen.null) {
            // Without a pen the right column and bottom row stay unpainted: a rectangle 10 pixels
            // wide is filled 9 wide.
            FillArea(c, RECT{s.left, s.top, s.right - 1, s.bottom - 1}, brush, rop2);
            return;
        }
        // The fill keeps clear of a one-pixel outline, so an inverting operation does not hit
        // those pixels twice; a wider pen is drawn over the fill.
        FillArea(c, RECT{s.left + 1, s.top + 1, s.right - 1, s.bottom - 1}, brush, rop2);
        POINT corners[] = {{s.left, s.top}, {s.right - 1, s.top}, {s.right - 1, s.bottom - 1}, {s.left, s.bottom - 1}};
        // DrawLine leaves out its end point, so with a one-pixel pen the four sides together plot
        // each corner once.
        for (int i = 0; i < 4; ++i) DrawLine(c, corners[i], corners[(i + 1) % 4], pen);
    });
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom) {
    return Draw(hdc, Record("Ellipse", {left, top, right, bottom}), MixOfRop2(hdc), [&](Canvas& c) {
        RECT s = c.ToSurface(RECT{left, top, right, bottom});
        if (s.right <= s.left || s.bottom <= s.top) return;
        PenPaint pen = ResolvePen(c);
        BrushPaint brush = ResolveBrush(c, c.dc.state.brush);
        for (int y = std::max(s.top, c.clip.top); y < std::min(s.bottom, c.clip.bottom); ++y) {
            for (int x = std::max(s.left, c.clip.left); x < std::min(s.right, c.clip.right); ++x) {
                if (!InEllipse(x, y, s)) continue;
                // A pixel is on the edge when one of its four neighbours lies outside. The outline
                // therefore ignores the pen's width and style, and with a null pen the edge takes
                // the brush like the inside.
                bool edge = !InEllipse(x - 1, y, s) || !InEllipse(x + 1, y, s) || !InEllipse(x, y - 1, s) ||
                            !InEllipse(x, y + 1, s);
                if (edge && !pen.null) {
                    Plot(c, x, y, pen.colour, c.dc.state.rop2);
                } else if (auto v = brush.At(x - c.origin.x, y - c.origin.y)) {
                    Plot(c, x, y, *v, c.dc.state.rop2);
                }
            }
        }
    });
}

BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop) {
    // There is no source here, so operations that depend on one are refused; PATCOPY and DSTINVERT
    // pass.
    if (Rop3UsesSource(rop)) return FALSE;
    return Draw(hdc, Record("PatBlt", {x, y, width, height, static_cast<int>(rop)}),
                Rop3Inverts(rop) ? Mix::Inverts : Mix::Covers, [&](Canvas& c) {
                    BrushPaint brush = ResolveBrush(c, c.dc.state.brush);
                    ForEachInside(c, c.ToSurface(RECT{x, y, x + width, y + height}), [&](int px, int py) {
                        // Where the brush paints nothing, as with a null brush or the gaps of a
                        // transparent hatch, the pattern counts as 0 and the operation still runs.
                        // DSTINVERT does not depend on the pattern, so it works with any brush.
                        std::uint32_t pattern = brush.At(px - c.origin.x, py - c.origin.y).value_or(0);
                        c.surface.Set(px, py, Rop3(rop, pattern, 0, c.surface.At(px, py), c.Mask()));
                    });
                });
}
