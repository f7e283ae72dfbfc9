// Saved log-in passwords: stored in email.ini only in the protected form, with the key from the
// user's key file. [Security] KeyFile of email.ini names that file; without the setting it is
// email.key beside email.ini. Either way it is made with mode 0600 when missing.
#pragma once

#include <optional>
#include <string>

#pragma GCC visibility push(hidden)

constexpr const char* kSecuritySection = "Security";
constexpr const char* kKeyFileKey = "KeyFile";

// The form to store under the key (its name is bound into the form, so the value does not open
// under another key); "" for an empty password; nullopt when the key file cannot be had.
std::optional<std::string> ProtectPassword(const std::string& plain, const std::string& keyName);
// The plain password back. A value that is not in the protected form is an old plain one and is
// returned as it stands; a protected value that does not open gives "".
std::string RevealPassword(const std::string& stored, const std::string& keyName);

#pragma GCC visibility pop
