// Raster operations as truth tables over the bits of device values (internal).
#pragma once

#include <cstdint>

#include "win/types.h"

namespace layer::gdi {

// A line operation (R2_*) of pen and destination.
std::uint32_t Rop2(int code, std::uint32_t pen, std::uint32_t dest, std::uint32_t mask);
// A block operation (SRCCOPY ...) of pattern, source and destination.
std::uint32_t Rop3(DWORD rop, std::uint32_t pattern, std::uint32_t source, std::uint32_t dest, std::uint32_t mask);
bool Rop3UsesSource(DWORD rop);
// True when the operation only inverts destination bits (what it does twice cancels out).
bool Rop2Inverts(int code);
bool Rop3Inverts(DWORD rop);

}  // namespace layer::gdi
