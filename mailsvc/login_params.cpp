// SETLOGINPARAMS and GETLOGINPARAMS over section [Login] of email.ini.
#include "mailsvc/login_params.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "mailsvc/email.h"
#include "mailsvc/email_app.h"
#include "mailsvc/email_ini.h"
#include "mailsvc/password_protection.h"
#include "win/profile.h"
#include "win/strings.h"

namespace {

constexpr const char* kNamePrefix = "Name#";
constexpr const char* kPasswordPrefix = "Password#";
constexpr const char* kStartupPrefix = "Startup#";
// Room for the protected form of any password a caller can pass in.
constexpr int kStoredPasswordSize = 4096;

bool HasLineBreak(LPCSTR text) { return text != nullptr && std::strpbrk(text, "\r\n") != nullptr; }

}  // namespace

LoginParamsSave SaveLoginParams(SHORT serviceId, LPCSTR name, LPCSTR password, SHORT startup) {
    if (HasLineBreak(name)) return LoginParamsSave::refusedText;
    const std::string passwordKey = ServiceKey(kPasswordPrefix, serviceId);
    const std::optional<std::string> stored = ProtectPassword(password ? password : "", passwordKey);
    if (!stored) return LoginParamsSave::passwordNotProtected;
    char startupText[8];
    wsprintf(startupText, "%d", startup);
    const bool written = WriteEmailIni(kLoginSection, ServiceKey(kNamePrefix, serviceId).c_str(), name ? name : "") &&
                         WriteEmailIni(kLoginSection, passwordKey.c_str(), stored->c_str()) &&
                         WriteEmailIni(kLoginSection, ServiceKey(kStartupPrefix, serviceId).c_str(), startupText);
    return written ? LoginParamsSave::saved : LoginParamsSave::notWritten;
}

void WINAPI SETLOGINPARAMS(SHORT serviceId, LPCSTR name, LPCSTR password, SHORT startup) {
    if (!EnsureLibraryStarted()) return;
    SaveLoginParams(serviceId, name, password, startup);
}

void WINAPI GETLOGINPARAMS(SHORT serviceId, LPSTR name, SHORT nameSize, LPSTR password, SHORT passwordSize,
                           SHORT* startup) {
    if (!EnsureLibraryStarted()) return;
    const std::string ini = EmailIniPath();
    if (name != nullptr && nameSize > 0) {
        GetPrivateProfileString(kLoginSection, ServiceKey(kNamePrefix, serviceId).c_str(), "", name, nameSize,
                                ini.c_str());
    }
    if (password != nullptr && passwordSize > 0) {
        const std::string key = ServiceKey(kPasswordPrefix, serviceId);
        std::string stored(kStoredPasswordSize, '\0');
        stored.resize(static_cast<std::size_t>(GetPrivateProfileString(kLoginSection, key.c_str(), "", stored.data(),
                                                                       kStoredPasswordSize, ini.c_str())));
        std::string plain = RevealPassword(stored, key);
        lstrcpyn(password, plain.c_str(), passwordSize);
        std::fill(plain.begin(), plain.end(), '\0');
    }
    if (startup != nullptr) {
        *startup = static_cast<SHORT>(
            GetPrivateProfileInt(kLoginSection, ServiceKey(kStartupPrefix, serviceId).c_str(), 0, ini.c_str()));
    }
}
