// PBKDF2-HMAC-SHA256, shared by the password hashes and the message tags.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "secrets/password_hash.h"

namespace secrets {

constexpr std::size_t kHashBytes = 32;

// The text that is hashed: upper-cased (ASCII) where the comparison ignores case.
std::string Prepared(std::string_view password, PasswordCase rule);
// kHashBytes bytes into out; false when the library fails.
bool Derive(const std::string& text, const std::vector<unsigned char>& salt, unsigned iterations, unsigned char* out);

}  // namespace secrets
