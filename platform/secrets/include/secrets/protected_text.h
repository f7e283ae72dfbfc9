// A protected, reversible form for passwords that must be handed back to another system (mail
// log-ins, access passwords given to other users).
//
// Stored form: "$prot$1$" followed by lower-case hex of a 12-byte nonce, the AES-256-GCM cipher
// text and its 16-byte tag. The key is 32 random bytes in a per-user key file. The optional
// context (for example the name of the setting) is authenticated with the text, so a value copied
// under another name does not open. A value without the prefix is a legacy value that the caller
// reads its own old way.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace secrets {

constexpr std::string_view kProtectedPrefix = "$prot$1$";

// The key file at keyFilePath (a POSIX path). When missing it is made with mode 0600 and 32 random
// bytes, atomically (written under a private name and linked into place), so two processes making
// it at once agree on one key. It is refused when it is not a regular file of the user's own, when
// its mode gives anything to group or others, or when it does not hold exactly 32 bytes.
struct KeyFileResult {
    bool ok = false;
    std::string error;  // why it was refused, for the caller's own report
};
KeyFileResult EnsureKeyFile(const std::string& keyFilePath);

// The protected form of the text, nullopt when the key file cannot be had or made.
std::optional<std::string> ProtectText(std::string_view plain, const std::string& keyFilePath,
                                       std::string_view context = {});
// The text back, nullopt when the key file cannot be had, the form is damaged, or the value was
// made with another key or context.
std::optional<std::string> UnprotectText(std::string_view stored, const std::string& keyFilePath,
                                         std::string_view context = {});
bool IsProtectedText(std::string_view stored);

}  // namespace secrets
