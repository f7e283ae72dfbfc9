// The pictures of the stock icons (IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK and the
// application icon) drawn simply: a round sign with its mark (internal).
#pragma once

#include <optional>

#include "win/types.h"

namespace layer::paint {

constexpr int kStockIconSize = 32;

// The colour of the pixel at (x, y) of the stock icon, or nothing where the icon is transparent.
std::optional<COLORREF> StockIconPixel(WORD id, int x, int y);

}  // namespace layer::paint
