// Text metrics for layout, from the real fonts: a null font is the dialog font.
#include "fonts/font_metrics.h"

#include "fonts/font_realize.h"
#include "gdi/gdi_object_table.h"
#include "gdi/gdi_stock.h"

namespace layer::text {
namespace {

const RealizedFont& FontOf(HFONT font) {
    const gdi::FontObject* f = gdi::FindAs<gdi::FontObject>(font);
    return Realize(f ? f->log : gdi::DialogLogFont());
}

}  // namespace

Metrics MetricsOf(HFONT font) {
    const RealizedFont& f = FontOf(font);
    Metrics m;
    m.height = f.height();
    m.ascent = f.ascent;
    m.externalLeading = f.externalLeading;
    m.averageWidth = f.averageWidth;
    m.maxWidth = f.maxWidth;
    return m;
}

int TextWidth(HFONT font, const std::string& text) { return FontOf(font).Width(text); }

}  // namespace layer::text
