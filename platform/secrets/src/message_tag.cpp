#include "secrets/message_tag.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <vector>

#include "key_derivation.h"

namespace secrets {

std::optional<TagKey> DeriveTagKey(std::string_view password, PasswordCase rule, std::string_view salt,
                                   unsigned iterations) {
    TagKey key{};
    std::vector<unsigned char> saltBytes(salt.begin(), salt.end());
    if (iterations == 0 || !Derive(Prepared(password, rule), saltBytes, iterations, key.data())) return std::nullopt;
    return key;
}

Tag MessageTag(const TagKey& key, std::string_view message) {
    Tag tag{};
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
         message.size(), tag.data(), &length);
    return tag;
}

bool TagsEqual(const unsigned char* a, const unsigned char* b, std::size_t size) {
    return CRYPTO_memcmp(a, b, size) == 0;
}

}  // namespace secrets
