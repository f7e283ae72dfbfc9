// DrawText: lines, word breaks, prefixes, alignment, measuring and clipping.
#include <algorithm>
#include <string>
#include <vector>

#include "gdi/gdi_mapping.h"
#include "gdi/gdi_record.h"
#include "gdi/gdi_text.h"
#include "win/gdi_draw.h"

using namespace layer::gdi;

namespace {

// A paragraph with its "&" prefixes taken out, and the character the last one underlines.
struct Cleaned {
    std::string text;
    // Index into the cleaned text, not the raw one; -1 when nothing is underlined.
    int underlined = -1;
};

// "&File" becomes "File" with character 0 underlined, and "A&&B" becomes "A&B" with none. A lone
// "&" at the end has nothing to mark and stays in the text. With several prefixes, the last one
// wins.
Cleaned TakeOutPrefixes(const std::string& raw, bool prefixes) {
    if (!prefixes) return Cleaned{raw, -1};
    Cleaned c;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '&' && i + 1 < raw.size()) {
            ++i;
            if (raw[i] != '&') c.underlined = static_cast<int>(c.text.size());
        }
        c.text += raw[i];
    }
    return c;
}

// CR, LF and the pair CR LF each end one paragraph. The result is never empty: empty text gives
// one empty paragraph, and a trailing line break adds another.
std::vector<std::string> Paragraphs(const std::string& text, bool singleLine) {
    if (singleLine) return {text};
    std::vector<std::string> out(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out.emplace_back();
        } else {
            out.back() += text[i];
        }
    }
    return out;
}

struct Line {
    std::string text;
    int underlined = -1;
    // Device pixels, as measured by WidthOf.
    int width = 0;
};

// Tabs move to the next stop of eight average characters.
int WidthOf(const layer::text::RealizedFont& font, const std::string& text, bool tabs) {
    int width = 0;
    // At least 1, so that a font with no average width does not cause a division by zero.
    int stop = std::max(1, 8 * font.averageWidth);
    // A tab always advances, even from a stop: with stops of 40, both 45 and 40 lead to 80. The
    // unsigned character keeps bytes above 127 from becoming negative indexes.
    for (unsigned char ch : text) width = (tabs && ch == '\t') ? (width / stop + 1) * stop : width + font.advance[ch];
    return width;
}

// Breaks a paragraph between words so that each line fits the width where it can.
void Wrap(const layer::text::RealizedFont& font, const Cleaned& p, int width, bool tabs, std::vector<Line>& out) {
    std::size_t start = 0;
    while (true) {
        std::size_t end = p.text.size();
        if (WidthOf(font, p.text.substr(start), tabs) > width) {
            std::size_t fit = std::string::npos;
            // Finds the last space whose preceding text still fits. Each candidate is measured
            // from the start of the line, since the width of a tab depends on what comes before
            // it.
            for (std::size_t i = start; i < p.text.size(); ++i)
                if (p.text[i] == ' ' && WidthOf(font, p.text.substr(start, i - start), tabs) <= width) fit = i;
            // A space at the very start of the line is no break, as it would produce an empty
            // line.
            if (fit != std::string::npos && fit > start) end = fit;
        }
        Line line;
        line.text = p.text.substr(start, end - start);
        // The underline belongs to the one line that holds its character and is rebased to it:
        // index 7 in a line starting at 6 becomes 1.
        if (p.underlined >= static_cast<int>(start) && p.underlined < static_cast<int>(end))
            line.underlined = p.underlined - static_cast<int>(start);
        line.width = WidthOf(font, line.text, tabs);
        out.push_back(std::move(line));
        if (end >= p.text.size()) return;
        // The spaces at the break belong to neither line. If nothing but spaces is left, no
        // further line is added.
        start = end;
        while (start < p.text.size() && p.text[start] == ' ') ++start;
        if (start >= p.text.size()) return;
    }
}

// Prefixes are taken out before measuring, so the widths are those of the text as drawn, and each
// paragraph can have its own underline. DT_SINGLELINE overrides DT_WORDBREAK.
std::vector<Line> Layout(const layer::text::RealizedFont& font, const std::string& text, UINT format, int width) {
    std::vector<Line> lines;
    bool tabs = (format & DT_EXPANDTABS) != 0;
    for (const std::string& paragraph : Paragraphs(text, format & DT_SINGLELINE)) {
        Cleaned p = TakeOutPrefixes(paragraph, !(format & DT_NOPREFIX));
        if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)) {
            Wrap(font, p, width, tabs, lines);
        } else {
            lines.push_back(Line{p.text, p.underlined, WidthOf(font, p.text, tabs)});
        }
    }
    return lines;
}

// Draws a line run by run between tabs.
void DrawLine(Canvas& c, const layer::text::RealizedFont& font, POINT at, const Line& line, bool tabs) {
    if (!tabs || line.text.find('\t') == std::string::npos) {
        DrawTextLine(c, at, line.text, line.underlined);
        return;
    }
    std::size_t start = 0;
    int x = 0;
    while (start <= line.text.size()) {
        std::size_t tab = line.text.find('\t', start);
        std::size_t end = tab == std::string::npos ? line.text.size() : tab;
        // The underline index counts from the start of the line, but DrawTextLine gets only this
        // run, so it is rebased, or -1 when it falls in another run.
        int underlined = line.underlined >= static_cast<int>(start) && line.underlined < static_cast<int>(end)
                             ? line.underlined - static_cast<int>(start)
                             : -1;
        DrawTextLine(c, POINT{at.x + x, at.y}, std::string_view(line.text).substr(start, end - start), underlined);
        if (tab == std::string::npos) return;
        // Measured from the start of the line up to and including the tab, so the next run begins
        // at the same stop the layout used.
        x = WidthOf(font, line.text.substr(0, tab + 1), true);
        start = tab + 1;
    }
}

}  // namespace

// Lays the text out once, then either measures or draws it. Both ways return the height of all
// lines in logical units; an unknown context or a null rectangle gives 0.
int DrawText(HDC hdc, LPCSTR text, int count, LPRECT rect, UINT format) {
    DeviceContext* dc = FindDc(hdc);
    if (dc == nullptr || rect == nullptr) return 0;
    std::string all(TextArgument(text, count));
    const layer::text::RealizedFont& font = FontOfDc(*dc);
    // Layout works in device pixels; the rectangle is logical.
    SIZE one = SizeToLogical(dc->state, SIZE{1000, 1000});
    auto toLogicalX = [&](int device) { return device * one.cx / 1000; };
    auto toLogicalY = [&](int device) { return device * one.cy / 1000; };
    int deviceWidth = (rect->right - rect->left) * 1000 / std::max(1, one.cx);
    std::vector<Line> lines = Layout(font, all, format, deviceWidth);
    int lineHeight = toLogicalY(font.height() + ((format & DT_EXTERNALLEADING) ? font.externalLeading : 0));
    int height = lineHeight * static_cast<int>(lines.size());

    // Measuring returns before Draw, so nothing is painted or logged. Only the right and bottom
    // edges change.
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const Line& l : lines) widest = std::max(widest, l.width);
        rect->right = rect->left + toLogicalX(widest);
        rect->bottom = rect->top + height;
        return height;
    }

    RECT r = *rect;
    int top = r.top;
    // Vertical alignment applies to single lines only. In a rectangle from 10 to 50 with a height
    // of 16, centring gives 10 + (40 - 16) / 2 = 22 and bottom alignment 34.
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER) top = r.top + (r.bottom - r.top - height) / 2;
        else if (format & DT_BOTTOM) top = r.bottom - height;
    }
    Draw(hdc, Record("DrawText", {r.left, r.top, r.right, r.bottom, static_cast<int>(format)}, 0, all), Mix::Covers,
         [&](Canvas& c) {
             if (!(format & DT_NOCLIP)) {
                 RECT area = c.ToSurface(r);
                 // Narrows the canvas of this one call; the context's own clip is left alone.
                 c.clip = RECT{std::max(c.clip.left, area.left), std::max(c.clip.top, area.top),
                               std::min(c.clip.right, area.right), std::min(c.clip.bottom, area.bottom)};
             }
             int y = top;
             for (const Line& line : lines) {
                 int width = toLogicalX(line.width);
                 int x = r.left;
                 // A line wider than the rectangle sticks out on both sides: 120 in a rectangle
                 // from 0 to 100 starts at -10.
                 if (format & DT_CENTER) x = r.left + (r.right - r.left - width) / 2;
                 else if (format & DT_RIGHT) x = r.right - width;
                 DrawLine(c, font, POINT{x, y}, line, format & DT_EXPANDTABS);
                 y += lineHeight;
             }
         });
    return height;
}
