#include "secrets/password_hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <vector>

#include "hex_text.h"
#include "key_derivation.h"

namespace secrets {
namespace {

constexpr std::size_t kSaltBytes = 16;
// A stored count above this is taken as damage rather than spent.
constexpr unsigned kMostIterations = 10000000;

struct StoredHash {
    unsigned iterations = 0;
    std::vector<unsigned char> salt;
    std::vector<unsigned char> hash;
};

// "$pbkdf2$ITER$SALT$HASH" taken apart; nullopt for anything else.
std::optional<StoredHash> Parse(std::string_view stored) {
    if (!IsPasswordHash(stored)) return std::nullopt;
    std::string_view rest = stored.substr(kPasswordHashPrefix.size());
    std::size_t first = rest.find('$');
    if (first == std::string_view::npos) return std::nullopt;
    std::size_t second = rest.find('$', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    StoredHash parsed;
    std::string_view count = rest.substr(0, first);
    auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), parsed.iterations);
    if (error != std::errc{} || end != count.data() + count.size() || parsed.iterations == 0 ||
        parsed.iterations > kMostIterations) {
        return std::nullopt;
    }
    auto salt = FromHex(rest.substr(first + 1, second - first - 1));
    auto hash = FromHex(rest.substr(second + 1));
    if (!salt || salt->empty() || !hash || hash->size() != kHashBytes) return std::nullopt;
    parsed.salt = std::move(*salt);
    parsed.hash = std::move(*hash);
    return parsed;
}

}  // namespace

std::optional<std::string> HashPassword(std::string_view password, PasswordCase rule, unsigned iterations) {
    if (iterations == 0 || iterations > kMostIterations) return std::nullopt;
    std::vector<unsigned char> salt(kSaltBytes);
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) return std::nullopt;
    unsigned char hash[kHashBytes];
    if (!Derive(Prepared(password, rule), salt, iterations, hash)) return std::nullopt;
    return std::string(kPasswordHashPrefix) + std::to_string(iterations) + "$" + ToHex(salt.data(), salt.size()) +
           "$" + ToHex(hash, kHashBytes);
}

bool VerifyPassword(std::string_view password, std::string_view stored, PasswordCase rule) {
    auto parsed = Parse(stored);
    if (!parsed) return false;
    unsigned char hash[kHashBytes];
    if (!Derive(Prepared(password, rule), parsed->salt, parsed->iterations, hash)) return false;
    return CRYPTO_memcmp(hash, parsed->hash.data(), kHashBytes) == 0;
}

bool IsPasswordHash(std::string_view stored) { return stored.starts_with(kPasswordHashPrefix); }

bool SameStoredHash(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace secrets
