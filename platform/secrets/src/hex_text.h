// Bytes as lower-case hex text and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace secrets {

std::string ToHex(const unsigned char* bytes, std::size_t count);
// nullopt for an odd length or a character that is not a hex digit.
std::optional<std::vector<unsigned char>> FromHex(std::string_view text);

}  // namespace secrets
