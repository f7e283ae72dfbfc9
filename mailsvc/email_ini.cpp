// Where email.ini lies and how it is written: it holds log-in names and protected passwords, so it
// is the user's alone.
#include "mailsvc/email_ini.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "afx/globals.h"
#include "host/kvapi.h"
#include "mailsvc/email_resources.h"
#include "win/paths.h"
#include "win/profile.h"
#include "win/resources.h"
#include "win/strings.h"

namespace {

// The part of the host's answer that names the module's file ("EMAIL   DLL").
constexpr int kDirectoryFormLength = 11;
constexpr int kPathSize = 256;

// Makes the file when missing, with mode 0600, and takes group and other access away from one
// that has it. FALSE for anything but a regular file of the user's own.
bool MakePrivate(const std::string& systemPath) {
    const std::string path = layer::MapPath(systemPath.c_str());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
    if (ok && (info.st_mode & 077) != 0) ok = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    return ok;
}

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
    return MakePrivate(path) && WritePrivateProfileString(section, key, value, path.c_str());
}
