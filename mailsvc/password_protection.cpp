// Protecting and revealing saved passwords through the project's protected text.
#include "mailsvc/password_protection.h"

#include "mailsvc/email_ini.h"
#include "secrets/protected_text.h"
#include "win/paths.h"
#include "win/profile.h"

namespace {

constexpr int kPathSize = 1024;

std::string KeyFilePath() {
    const std::string ini = EmailIniPath();
    char named[kPathSize] = {};
    GetPrivateProfileString(kSecuritySection, kKeyFileKey, "", named, kPathSize, ini.c_str());
    std::string path = named;
    if (path.empty()) path = ini.substr(0, ini.size() - std::string("email.ini").size()) + "email.key";
    return layer::MapPath(path.c_str());
}

}  // namespace

std::optional<std::string> ProtectPassword(const std::string& plain, const std::string& keyName) {
    if (plain.empty()) return std::string();
    return secrets::ProtectText(plain, KeyFilePath(), keyName);
}

std::string RevealPassword(const std::string& stored, const std::string& keyName) {
    if (!secrets::IsProtectedText(stored)) return stored;
    return secrets::UnprotectText(stored, KeyFilePath(), keyName).value_or("");
}
