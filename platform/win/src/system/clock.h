// The layer's one clock (internal view).
#pragma once

#include <cstdint>

namespace layer::clock {
// Moves the virtual clock to an absolute time (never backwards).
void SetVirtualNow(std::int64_t epochMs);
}  // namespace layer::clock
