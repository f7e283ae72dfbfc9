// Raster operations. Bit i of a line operation's table (code - 1) is the result for pen bit i/2
// and destination bit i%2; bit i of a block operation's table (bits 16-23 of the code) is the
// result for pattern bit i/4, source bit (i/2)%2 and destination bit i%2.
#include "gdi/gdi_rops.h"

namespace layer::gdi {
namespace {

BYTE Table3(DWORD rop) { return static_cast<BYTE>((rop >> 16) & 0xFF); }

// Applies a truth table of n inputs to whole words, input 0 being the most significant.
std::uint32_t Apply(unsigned table, int inputs, const std::uint32_t* values, std::uint32_t mask) {
    std::uint32_t result = 0;
    for (unsigned i = 0; i < (1u << inputs); ++i) {
        if (!((table >> i) & 1)) continue;
        std::uint32_t term = mask;
        for (int k = 0; k < inputs; ++k) {
            bool set = (i >> (inputs - 1 - k)) & 1;
            term &= set ? values[k] : ~values[k];
        }
        result |= term;
    }
    return result & mask;
}

// A table inverts when, for every other input, the result flips with the destination bit.
bool Inverts(unsigned table, int inputs) {
    for (unsigned i = 0; i < (1u << inputs); i += 2)
        if (((table >> i) & 1) == ((table >> (i + 1)) & 1)) return false;
    return true;
}

}  // namespace

std::uint32_t Rop2(int code, std::uint32_t pen, std::uint32_t dest, std::uint32_t mask) {
    const std::uint32_t values[] = {pen, dest};
    return Apply(static_cast<unsigned>(code - 1) & 0xF, 2, values, mask);
}

std::uint32_t Rop3(DWORD rop, std::uint32_t pattern, std::uint32_t source, std::uint32_t dest, std::uint32_t mask) {
    const std::uint32_t values[] = {pattern, source, dest};
    return Apply(Table3(rop), 3, values, mask);
}

bool Rop3UsesSource(DWORD rop) {
    BYTE t = Table3(rop);
    return ((t >> 2) & 0x33) != (t & 0x33);
}

bool Rop2Inverts(int code) { return Inverts(static_cast<unsigned>(code - 1) & 0xF, 2); }
bool Rop3Inverts(DWORD rop) { return Inverts(Table3(rop), 3); }

}  // namespace layer::gdi
