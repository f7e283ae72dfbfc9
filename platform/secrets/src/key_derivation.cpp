#include "key_derivation.h"

#include <openssl/evp.h>

namespace secrets {

std::string Prepared(std::string_view password, PasswordCase rule) {
    std::string text(password);
    if (rule == PasswordCase::IgnoreCase) {
        for (char& c : text) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

bool Derive(const std::string& text, const std::vector<unsigned char>& salt, unsigned iterations,
            unsigned char* out) {
    return PKCS5_PBKDF2_HMAC(text.data(), static_cast<int>(text.size()), salt.data(),
                             static_cast<int>(salt.size()), static_cast<int>(iterations), EVP_sha256(),
                             static_cast<int>(kHashBytes), out) == 1;
}

}  // namespace secrets
