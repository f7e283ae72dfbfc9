// Moving bytes between global memory blocks and the host's stores.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "win/types.h"

namespace kvapi {

// A new movable block holding the bytes (one zero byte for none); 0 when memory is refused.
HGLOBAL BlockOf(const std::vector<std::uint8_t>& bytes);
// The first length bytes of the block; nullopt when the block is not live or shorter.
std::optional<std::vector<std::uint8_t>> BytesOf(HGLOBAL block, LONG length);

}  // namespace kvapi
