// Fixed text metrics: every character is one average width wide.
#include "font_metrics.h"

namespace layer::text {

Metrics MetricsOf(HFONT) { return Metrics{}; }

int TextWidth(HFONT font, const std::string& text) {
    return MetricsOf(font).averageWidth * static_cast<int>(text.size());
}

}  // namespace layer::text
