// Salted one-way password hashes, for passwords that are only ever checked.
//
// Stored form: "$pbkdf2$ITER$SALT$HASH": PBKDF2-HMAC-SHA256 with ITER iterations (decimal), a
// 16-byte random SALT and a 32-byte HASH, both as lower-case hex. Where the comparison ignores
// case, the upper-cased (ASCII) text is hashed, so "secret" and "SECRET" verify alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace secrets {

enum class PasswordCase { Exact, IgnoreCase };

constexpr std::string_view kPasswordHashPrefix = "$pbkdf2$";
constexpr unsigned kDefaultHashIterations = 100000;

// The stored form of the password; nullopt when the system gives no random bytes.
std::optional<std::string> HashPassword(std::string_view password, PasswordCase rule,
                                        unsigned iterations = kDefaultHashIterations);
// True when stored is a well-formed hash of the password; the hashes are compared in constant
// time. A malformed stored form never verifies.
bool VerifyPassword(std::string_view password, std::string_view stored, PasswordCase rule);
// True when the stored value has the hash's prefix; anything else is a legacy plain value.
bool IsPasswordHash(std::string_view stored);
// True when two stored forms are the same text; texts of equal length are compared in constant
// time.
bool SameStoredHash(std::string_view a, std::string_view b);

}  // namespace secrets
