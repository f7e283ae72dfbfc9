// Groups of dialog controls (internal).
#pragma once

#include <vector>

#include "win/types.h"

namespace layer::controls {
// The group a control belongs to, in sibling order: from the nearest sibling at or before it that
// has WS_GROUP (or the first sibling) up to the next sibling with WS_GROUP (or the last one).
std::vector<HWND> GroupOf(HWND control);
}  // namespace layer::controls
