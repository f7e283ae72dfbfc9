// Salted one-way password hashes: PBKDF2-HMAC-SHA256.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mail {

// The text kept for a password: "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>" with a fresh
// random salt; nullopt when no random salt can be had.
std::optional<std::string> HashPassword(std::string_view password);
// Whether the password gives the kept text; false for a kept text that is not of the form above.
bool PasswordMatches(std::string_view password, std::string_view kept);

}  // namespace mail
