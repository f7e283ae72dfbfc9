// Where email.ini lies and how it is written: it holds log-in names and protected passwords, so it
// is the user's alone.
#include "mailsvc/email_ini.h"

#include "afx/globals.h"
#include "host/kvapi.h"
#include "mailsvc/email_ids.h"
#include "win/paths.h"
#include "win/private_file.h"
#include "win/profile.h"
#include "win/resources.h"
#include "win/strings.h"

namespace {

// The part of the host's answer that names the module's file ("EMAIL   DLL").
constexpr int kDirectoryFormLength = 11;
constexpr int kPathSize = 256;

}  // namespace

std::string EmailIniPath() {
    char fileName[32] = {};
    LoadString(AfxGetResourceHandle(), IDS_EMAIL_FILE_NAME, fileName, sizeof fileName);
    char modulePath[kPathSize] = {};
    kvapi_module_path(AfxGetInstanceHandle(), fileName, modulePath, kPathSize);
    const int length = lstrlen(modulePath);
    std::string path(modulePath, length > kDirectoryFormLength ? length - kDirectoryFormLength : 0);
    return path + "email.ini";
}

std::string ServiceKey(const char* prefix, SHORT serviceId) {
    char key[64];
    wsprintf(key, "%s%d", prefix, serviceId);
    return key;
}

BOOL WriteEmailIni(const char* section, const char* key, const char* value) {
    const std::string path = EmailIniPath();
    return layer::MakePrivateFile(path.c_str()) && WritePrivateProfileString(section, key, value, path.c_str());
}
