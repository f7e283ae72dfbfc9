// Message tags: HMAC-SHA256 under a key derived from a password shared by two parties, so that
// one can prove to the other that it knew the password when it wrote the message.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "secrets/password_hash.h"

namespace secrets {

using TagKey = std::array<unsigned char, 32>;
using Tag = std::array<unsigned char, 32>;

// PBKDF2-HMAC-SHA256 of the password (upper-cased for IgnoreCase) with the given salt; nullopt
// when the library fails.
std::optional<TagKey> DeriveTagKey(std::string_view password, PasswordCase rule, std::string_view salt,
                                   unsigned iterations);
// HMAC-SHA256 of the message.
Tag MessageTag(const TagKey& key, std::string_view message);
// Compares the first size bytes in constant time.
bool TagsEqual(const unsigned char* a, const unsigned char* b, std::size_t size);

}  // namespace secrets
