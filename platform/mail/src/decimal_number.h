// A whole decimal text as an unsigned 32-bit number, for the numbers that message files carry.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mail {

inline std::optional<std::uint32_t> DecimalNumber(std::string_view text) {
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace mail
