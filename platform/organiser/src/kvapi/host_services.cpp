// Small services of the host: asking before settings are saved, and where a module lies.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/kvapi.h"
#include "host/kvhost.h"
#include "win/layer.h"
#include "win/library.h"

namespace {

int g_settingsSaveAnswer = 1;
std::string g_userDirectory;  // where this user's module files lie; empty: the default below

const layer::ResetPart reset{[] {
    g_settingsSaveAnswer = 1;
    g_userDirectory.clear();
}};

// The user's own directory for module files: $XDG_CONFIG_HOME/corvan, else ~/.config/corvan,
// made private to the user when missing. Empty when neither can be had.
std::string DefaultUserDirectory() {
    std::string base;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/') {
        base = config;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        base = std::string(home) + "/.config";
        ::mkdir(base.c_str(), 0700);
    } else {
        return "";
    }
    std::string directory = base + "/corvan";
    ::mkdir(directory.c_str(), 0700);
    struct stat st {};
    if (::stat(directory.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return "";
    return directory + "/";
}

// "email.dll" -> "EMAIL   DLL": the name blank-padded to 8, the extension to 3, upper case.
std::string DirectoryFormOf(const char* fileName) {
    std::string base = fileName == nullptr ? "" : fileName;
    const std::size_t slash = base.find_last_of("/\\");
    if (slash != std::string::npos) base.erase(0, slash + 1);
    std::string extension;
    const std::size_t dot = base.find('.');
    if (dot != std::string::npos) {
        extension = base.substr(dot + 1);
        base.erase(dot);
    }
    base.resize(8, ' ');
    extension.resize(3, ' ');
    std::string form = base + extension;
    for (char& c : form) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return form;
}

}  // namespace

extern "C" {

void kvhost_set_settings_save_answer(int answer) { g_settingsSaveAnswer = answer; }

int kvapi_confirm_settings_save(HWND, LONG, LONG, const char*) { return g_settingsSaveAnswer; }

void kvhost_set_user_directory(const char* directory) {
    g_userDirectory = directory == nullptr ? "" : directory;
    if (!g_userDirectory.empty() && g_userDirectory.back() != '/') g_userDirectory += '/';
}

int kvapi_module_path(HINSTANCE, const char* fileName, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) return 0;
    *buffer = '\0';
    // Module files hold a user's own settings and credentials, so they lie in the user's
    // directory rather than beside the shared libraries.
    std::string path = g_userDirectory.empty() ? DefaultUserDirectory() : g_userDirectory;
    if (path.empty()) return 0;
    path += DirectoryFormOf(fileName);
    const std::size_t length = std::min(path.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, path.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

}  // extern "C"
