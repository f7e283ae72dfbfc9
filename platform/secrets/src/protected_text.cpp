#include "secrets/protected_text.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <vector>

#include "hex_text.h"
#include "key_file.h"

namespace secrets {
namespace {

constexpr std::size_t kNonceBytes = 12;
constexpr std::size_t kTagBytes = 16;

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// Runs AES-256-GCM one way or the other over input with the context as authenticated data. On
// the way in the tag is written to tag; on the way out it is checked against tag.
bool RunCipher(bool encrypt, const Key& key, const unsigned char* nonce, std::string_view context,
               const unsigned char* input, std::size_t length, unsigned char* output, unsigned char* tag) {
    CipherContext cipher(EVP_CIPHER_CTX_new());
    if (!cipher) return false;
    int (*init)(EVP_CIPHER_CTX*, const EVP_CIPHER*, ENGINE*, const unsigned char*, const unsigned char*) =
        encrypt ? EVP_EncryptInit_ex : EVP_DecryptInit_ex;
    int (*update)(EVP_CIPHER_CTX*, unsigned char*, int*, const unsigned char*, int) =
        encrypt ? EVP_EncryptUpdate : EVP_DecryptUpdate;
    int (*finish)(EVP_CIPHER_CTX*, unsigned char*, int*) = encrypt ? EVP_EncryptFinal_ex : EVP_DecryptFinal_ex;
    int moved = 0;
    if (init(cipher.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceBytes), nullptr) != 1 ||
        init(cipher.get(), nullptr, nullptr, key.data(), nonce) != 1) {
        return false;
    }
    if (!context.empty() &&
        update(cipher.get(), nullptr, &moved, reinterpret_cast<const unsigned char*>(context.data()),
               static_cast<int>(context.size())) != 1) {
        return false;
    }
    if (length > 0 && update(cipher.get(), output, &moved, input, static_cast<int>(length)) != 1) return false;
    if (!encrypt && EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes), tag) != 1) {
        return false;
    }
    if (finish(cipher.get(), output + length, &moved) != 1) return false;
    return !encrypt || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes), tag) == 1;
}

}  // namespace

std::optional<std::string> ProtectText(std::string_view plain, const std::string& keyFilePath,
                                       std::string_view context) {
    KeyFileResult result;
    auto key = LoadOrMakeKey(keyFilePath, &result);
    if (!key) return std::nullopt;
    // nonce, cipher text, tag, back to back
    std::vector<unsigned char> sealed(kNonceBytes + plain.size() + kTagBytes);
    unsigned char* nonce = sealed.data();
    unsigned char* body = nonce + kNonceBytes;
    bool done = RAND_bytes(nonce, static_cast<int>(kNonceBytes)) == 1 &&
                RunCipher(true, *key, nonce, context, reinterpret_cast<const unsigned char*>(plain.data()),
                          plain.size(), body, body + plain.size());
    OPENSSL_cleanse(key->data(), key->size());
    if (!done) return std::nullopt;
    return std::string(kProtectedPrefix) + ToHex(sealed.data(), sealed.size());
}

std::optional<std::string> UnprotectText(std::string_view stored, const std::string& keyFilePath,
                                         std::string_view context) {
    if (!IsProtectedText(stored)) return std::nullopt;
    auto sealed = FromHex(stored.substr(kProtectedPrefix.size()));
    if (!sealed || sealed->size() < kNonceBytes + kTagBytes) return std::nullopt;
    KeyFileResult result;
    auto key = LoadOrMakeKey(keyFilePath, &result);
    if (!key) return std::nullopt;
    std::size_t length = sealed->size() - kNonceBytes - kTagBytes;
    unsigned char* nonce = sealed->data();
    unsigned char* body = nonce + kNonceBytes;
    std::vector<unsigned char> plain(length + 1);  // room for the final call's zero bytes
    bool done = RunCipher(false, *key, nonce, context, body, length, plain.data(), body + length);
    OPENSSL_cleanse(key->data(), key->size());
    std::optional<std::string> text;
    if (done) text.emplace(reinterpret_cast<const char*>(plain.data()), length);
    OPENSSL_cleanse(plain.data(), plain.size());
    return text;
}

bool IsProtectedText(std::string_view stored) { return stored.starts_with(kProtectedPrefix); }

}  // namespace secrets
