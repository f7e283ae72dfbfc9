// TextOut, ExtTextOut, GrayString, text extents and metrics.
#include "gdi/gdi_text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "fonts/font_render.h"
#include "gdi/gdi_mapping.h"
#include "gdi/gdi_object_table.h"
#include "gdi/gdi_raster.h"
#include "gdi/gdi_record.h"
#include "win/gdi_draw.h"

namespace layer::gdi {

constexpr int kMaxFontHeight = 2000;

const text::RealizedFont& FontOfDc(const DeviceContext& dc) {
    const FontObject* f = FindAs<FontObject>(dc.state.font);
    LOGFONT request = f ? f->log : FontObject{}.log;
    // Heights beyond any font's size are held to it (and never overflow when negated).
    int asked = std::clamp(request.lfHeight, -kMaxFontHeight, kMaxFontHeight);
    int height = std::min(LengthToDevice(dc.state, std::abs(asked)), kMaxFontHeight);
    request.lfHeight = asked < 0 ? -height : height;
    if (request.lfWidth > 0) request.lfWidth = std::min(LengthToDevice(dc.state, request.lfWidth), kMaxFontHeight);
    return text::Realize(request);
}

std::string_view TextArgument(LPCSTR text, int count) {
    if (text == nullptr) return {};
    return count < 0 ? std::string_view(text) : std::string_view(text, static_cast<std::size_t>(count));
}

void DrawTextLine(Canvas& c, POINT topLeft, std::string_view line, int underlined, const int* dx) {
    const text::RealizedFont& font = FontOfDc(c.dc);
    POINT at = c.ToSurface(topLeft);
    int width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) width += dx ? dx[i] : font.advance[static_cast<unsigned char>(line[i])];
    if (c.dc.state.bkMode == OPAQUE) {
        BrushPaint cell;
        cell.null = false;
        cell.colour = c.Pixel(c.dc.state.bkColor);
        FillArea(c, RECT{at.x, at.y, at.x + width, at.y + font.height()}, cell, R2_COPYPEN);
    }
    std::uint32_t colour = c.Pixel(c.dc.state.textColor);
    int baseline = at.y + font.ascent;
    text::RenderGlyphs(c, font, at.x, baseline, line, colour, dx);
    if (underlined >= 0 && static_cast<std::size_t>(underlined) < line.size()) {
        int left = at.x + font.Width(line.substr(0, static_cast<std::size_t>(underlined)));
        int right = left + font.advance[static_cast<unsigned char>(line[static_cast<std::size_t>(underlined)])];
        for (int x = left; x < right; ++x) Plot(c, x, baseline + font.underlineOffset, colour, R2_COPYPEN);
    }
}

}  // namespace layer::gdi

using namespace layer::gdi;

namespace {

SIZE ExtentOf(const DeviceContext& dc, std::string_view text) {
    const layer::text::RealizedFont& font = FontOfDc(dc);
    return SizeToLogical(dc.state, SIZE{font.Width(text), font.height()});
}

}  // namespace

BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int count) {
    std::string line(TextArgument(text, count));
    return Draw(hdc, Record("TextOut", {x, y}, 0, line), Mix::Covers,
                [&](Canvas& c) { DrawTextLine(c, POINT{x, y}, line); });
}

BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, LPCRECT rect, LPCSTR text, UINT count, const int* dx) {
    std::string line(TextArgument(text, static_cast<int>(count)));
    RECT r = rect ? *rect : RECT{};
    return Draw(hdc, Record("ExtTextOut", {x, y, static_cast<int>(options), r.left, r.top, r.right, r.bottom}, 0, line),
                Mix::Covers, [&](Canvas& c) {
                    RECT area = c.ToSurface(r);
                    if (rect && (options & ETO_OPAQUE)) {
                        BrushPaint fill;
                        fill.null = false;
                        fill.colour = c.Pixel(c.dc.state.bkColor);
                        FillArea(c, area, fill, R2_COPYPEN);
                    }
                    if (rect && (options & ETO_CLIPPED))
                        c.clip = RECT{std::max(c.clip.left, area.left), std::max(c.clip.top, area.top),
                                      std::min(c.clip.right, area.right), std::min(c.clip.bottom, area.bottom)};
                    DrawTextLine(c, POINT{x, y}, line, -1, dx);
                });
}

BOOL GrayString(HDC hdc, HBRUSH brush, GRAYSTRINGPROC output, LPARAM data, int count, int x, int y, int width,
                int height) {
    DeviceContext* dc = FindDc(hdc);
    if (dc == nullptr) return FALSE;
    LOGBRUSH grey{BS_SOLID, GetSysColor(COLOR_GRAYTEXT), 0};
    if (brush.value() > 0 && brush.value() <= COLOR_BTNHIGHLIGHT + 1)
        grey.lbColor = GetSysColor(brush.value() - 1);
    else if (const BrushObject* b = FindAs<BrushObject>(brush))
        grey = b->log;
    std::string line = output ? std::string() : std::string(TextArgument(reinterpret_cast<LPCSTR>(data), count > 0 ? count : -1));
    DcState saved = dc->state;
    dc->state.textColor = grey.lbColor;
    dc->state.bkMode = TRANSPARENT;
    bool drawn = true;
    if (output) {
        // The procedure draws at 0, 0: move the viewport so that 0, 0 lands on x, y.
        POINT at = LogicalToDevice(dc->state, POINT{x, y});
        POINT zero = LogicalToDevice(dc->state, POINT{0, 0});
        dc->state.viewportOrg.x += at.x - zero.x;
        dc->state.viewportOrg.y += at.y - zero.y;
        Draw(hdc, Record("GrayString", {x, y, width, height}, brush.value()), Mix::Covers, [](Canvas&) {});
        drawn = output(hdc, data, count) != FALSE;
    } else {
        drawn = Draw(hdc, Record("GrayString", {x, y, width, height}, brush.value(), line), Mix::Covers,
                     [&](Canvas& c) { DrawTextLine(c, POINT{x, y}, line); });
    }
    if ((dc = FindDc(hdc)) != nullptr) {
        dc->state.textColor = saved.textColor;
        dc->state.bkMode = saved.bkMode;
        dc->state.viewportOrg = saved.viewportOrg;
    }
    return drawn ? TRUE : FALSE;
}

BOOL GetTextExtentPoint(HDC hdc, LPCSTR text, int count, SIZE* size) {
    DeviceContext* dc = FindDc(hdc);
    if (dc == nullptr || size == nullptr) return FALSE;
    *size = ExtentOf(*dc, TextArgument(text, count));
    return TRUE;
}

DWORD GetTextExtent(HDC hdc, LPCSTR text, int count) {
    SIZE size;
    if (!GetTextExtentPoint(hdc, text, count, &size)) return 0;
    return MAKELONG(static_cast<WORD>(size.cx), static_cast<WORD>(size.cy));
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* out) {
    DeviceContext* dc = FindDc(hdc);
    if (dc == nullptr || out == nullptr) return FALSE;
    const layer::text::RealizedFont& f = FontOfDc(*dc);
    auto height = [&](int v) { return SizeToLogical(dc->state, SIZE{0, v}).cy; };
    auto width = [&](int v) { return SizeToLogical(dc->state, SIZE{v, 0}).cx; };
    TEXTMETRIC m;
    m.tmHeight = height(f.height());
    m.tmAscent = height(f.ascent);
    m.tmDescent = m.tmHeight - m.tmAscent;
    m.tmInternalLeading = height(f.internalLeading);
    m.tmExternalLeading = height(f.externalLeading);
    m.tmAveCharWidth = width(f.averageWidth);
    m.tmMaxCharWidth = width(f.maxWidth);
    m.tmWeight = f.weight;
    m.tmItalic = f.italic;
    m.tmUnderlined = f.underline;
    m.tmStruckOut = f.strikeOut;
    m.tmFirstChar = 0x20;
    m.tmLastChar = 0xFF;
    m.tmDefaultChar = 0x80;
    m.tmBreakChar = 0x20;
    m.tmPitchAndFamily = f.pitchAndFamily;
    m.tmCharSet = ANSI_CHARSET;
    m.tmDigitizedAspectX = m.tmDigitizedAspectY = 96;
    *out = m;
    return TRUE;
}

int GetTextFace(HDC hdc, int size, LPSTR face) {
    DeviceContext* dc = FindDc(hdc);
    const FontObject* f = dc ? FindAs<FontObject>(dc->state.font) : nullptr;
    if (f == nullptr) return 0;
    int n = static_cast<int>(strnlen(f->log.lfFaceName, LF_FACESIZE));
    if (face == nullptr || size <= 0) return n + 1;
    n = std::min(n, size - 1);
    std::memcpy(face, f->log.lfFaceName, static_cast<std::size_t>(n));
    face[n] = '\0';
    return n;
}
