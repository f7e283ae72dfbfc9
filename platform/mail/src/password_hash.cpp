#include "password_hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <vector>

namespace mail {
namespace {

constexpr const char* kScheme = "pbkdf2-sha256";
constexpr unsigned kIterations = 100000;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;
constexpr unsigned kMaxIterations = 10000000;

std::string Hex(const std::vector<unsigned char>& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 0xF];
    }
    return text;
}

std::optional<std::vector<unsigned char>> Unhex(std::string_view text) {
    if (text.empty() || text.size() % 2 != 0) return std::nullopt;
    std::vector<unsigned char> bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        auto [end, error] = std::from_chars(text.data() + 2 * i, text.data() + 2 * i + 2, bytes[i], 16);
        if (error != std::errc{} || end != text.data() + 2 * i + 2) return std::nullopt;
    }
    return bytes;
}

std::optional<std::vector<unsigned char>> Derive(std::string_view password, const std::vector<unsigned char>& salt,
                                                 unsigned iterations, std::size_t length) {
    std::vector<unsigned char> out(length);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), static_cast<int>(iterations), EVP_sha256(),
                          static_cast<int>(out.size()), out.data()) != 1) {
        return std::nullopt;
    }
    return out;
}

// Splits "a$b$c$d" into its four parts.
std::optional<std::vector<std::string_view>> Parts(std::string_view kept) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = kept.find('$', start);
        parts.push_back(kept.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (parts.size() != 4) return std::nullopt;
    return parts;
}

}  // namespace

std::optional<std::string> HashPassword(std::string_view password) {
    std::vector<unsigned char> salt(kSaltBytes);
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) return std::nullopt;
    auto hash = Derive(password, salt, kIterations, kHashBytes);
    if (!hash) return std::nullopt;
    return std::string(kScheme) + "$" + std::to_string(kIterations) + "$" + Hex(salt) + "$" + Hex(*hash);
}

bool PasswordMatches(std::string_view password, std::string_view kept) {
    auto parts = Parts(kept);
    if (!parts || (*parts)[0] != kScheme) return false;
    unsigned iterations = 0;
    std::string_view count = (*parts)[1];
    auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), iterations);
    if (error != std::errc{} || end != count.data() + count.size() || iterations == 0 ||
        iterations > kMaxIterations) {
        return false;
    }
    auto salt = Unhex((*parts)[2]);
    auto expected = Unhex((*parts)[3]);
    if (!salt || !expected) return false;
    auto actual = Derive(password, *salt, iterations, expected->size());
    return actual && CRYPTO_memcmp(actual->data(), expected->data(), expected->size()) == 0;
}

}  // namespace mail
