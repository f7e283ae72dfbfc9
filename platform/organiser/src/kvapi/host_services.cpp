// Small services of the host: asking before settings are saved, and where a module lies.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "host/kvapi.h"
#include "host/kvhost.h"
#include "win/layer.h"
#include "win/library.h"

namespace {

int g_settingsSaveAnswer = 1;

const layer::ResetPart reset{[] { g_settingsSaveAnswer = 1; }};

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

int kvapi_module_path(HINSTANCE instance, const char* fileName, char* buffer, int size) {
    if (buffer == nullptr || size <= 0) return 0;
    *buffer = '\0';
    char modulePath[1024];
    if (GetModuleFileName(instance, modulePath, sizeof modulePath) == 0) return 0;
    std::string path = modulePath;
    path.erase(path.find_last_of('/') + 1);
    path += DirectoryFormOf(fileName);
    const std::size_t length = std::min(path.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, path.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

}  // extern "C"
