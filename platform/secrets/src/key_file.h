// The per-user key file of the protected form: loaded, or made when missing.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "secrets/protected_text.h"

namespace secrets {

constexpr std::size_t kKeyBytes = 32;
using Key = std::array<unsigned char, kKeyBytes>;

// The key, or nullopt with the reason in *result.
std::optional<Key> LoadOrMakeKey(const std::string& keyFilePath, KeyFileResult* result);

}  // namespace secrets
