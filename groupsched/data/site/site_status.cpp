#include "groupsched/data/site/site_status.h"

#include <string>

#include "groupsched/data/settings/ignore_case.h"
#include "host/kvapi.h"
#include "secrets/password_hash.h"

namespace {

constexpr const char* kSection = "WORKGROUP";
constexpr const char* kPasswordKey = "PASSWORD";
constexpr const char* kPurgeDateKey = "PURGE DATE";
// Long enough for the stored hash form.
constexpr int kStoredPasswordSize = 256;

bool HasPath(const char* sitePath) { return sitePath != nullptr && sitePath[0] != '\0'; }

std::string StatusFilePath(const char* sitePath) {
    std::string path = sitePath;
    if (path.back() != '\\' && path.back() != '/') path += '\\';
    return path + "WGSTATUS.FIL";
}

std::string StoredPassword(const std::string& statusFile) {
    char stored[kStoredPasswordSize];
    GetPrivateProfileString(kSection, kPasswordKey, "", stored, sizeof stored, statusFile.c_str());
    return stored;
}


}  // namespace

extern "C" {

BOOL WORKGROUPEXISTS(const char* sitePath) {
    if (!HasPath(sitePath)) return FALSE;
    return kvapi_file_exists(0, StatusFilePath(sitePath).c_str()) ? TRUE : FALSE;
}

BOOL SAVEWORKGROUPPASSWORD(const char* password, const char* sitePath) {
    if (!HasPath(sitePath)) return FALSE;
    std::string value;
    if (password != nullptr && password[0] != '\0') {
        auto hash = secrets::HashPassword(password, secrets::PasswordCase::IgnoreCase);
        if (!hash) return FALSE;
        value = *hash;
    }
    return WritePrivateProfileString(kSection, kPasswordKey, value.c_str(), StatusFilePath(sitePath).c_str());
}

BOOL GETWORKGROUPINFO(const char* sitePath, char* reserved, char* password) {
    if (reserved) reserved[0] = '\0';
    if (password) password[0] = '\0';
    if (!HasPath(sitePath)) return FALSE;
    return StoredPassword(StatusFilePath(sitePath)).empty() ? FALSE : TRUE;
}

BOOL VERIFYWORKGROUPPASSWORD(const char* sitePath, const char* password) {
    if (!WORKGROUPEXISTS(sitePath)) return FALSE;
    std::string given = password ? password : "";
    std::string stored = StoredPassword(StatusFilePath(sitePath));
    if (stored.empty()) return TRUE;
    if (secrets::IsPasswordHash(stored)) {
        return secrets::VerifyPassword(given, stored, secrets::PasswordCase::IgnoreCase) ? TRUE : FALSE;
    }
    if (!EqualIgnoringCase(given, stored)) return FALSE;
    SAVEWORKGROUPPASSWORD(given.c_str(), sitePath);  // the legacy plain value goes for good
    return TRUE;
}

int GETWORKGROUPPURGEDATE(const char* sitePath, char* buffer, int size) {
    if (!HasPath(sitePath) || buffer == nullptr || size <= 0) return 0;
    return GetPrivateProfileString(kSection, kPurgeDateKey, "", buffer, size, StatusFilePath(sitePath).c_str());
}

BOOL SAVEWORKGROUPPURGEDATE(const char* sitePath, const char* dateText) {
    if (!HasPath(sitePath)) return FALSE;
    return WritePrivateProfileString(kSection, kPurgeDateKey, dateText ? dateText : "",
                                     StatusFilePath(sitePath).c_str());
}

}  // extern "C"
