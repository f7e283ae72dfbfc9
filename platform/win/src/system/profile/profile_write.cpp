// WritePrivateProfileString: edit the file's lines and replace the file whole.
#include <sys/stat.h>

#include <cstring>
#include <string>

#include "system/profile/profile_cache.h"
#include "system/profile/profile_file.h"
#include "win/paths.h"
#include "win/profile.h"

namespace {

bool Contains(LPCSTR text, const char* forbidden) {
    return text != nullptr && std::strpbrk(text, forbidden) != nullptr;
}

// Names and values that could not be read back as written are refused.
bool Acceptable(LPCSTR section, LPCSTR key, LPCSTR value) {
    return !Contains(section, "\r\n]") && !Contains(key, "\r\n=") && !Contains(value, "\r\n");
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

BOOL WINAPI WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    if (section == nullptr) return TRUE;  // a flush: nothing is held back
    if (fileName == nullptr || !Acceptable(section, key, value)) return FALSE;
    if (key != nullptr && value != nullptr && layer::profile::Indexed(fileName)->Value(section, key) == value) {
        return TRUE;  // the key already reads so: the file stays as it is
    }
    std::string path = layer::MapPath(fileName);
    auto doc = layer::profile::LoadMapped(path);
    if (!doc) return FALSE;
    bool changed = true;
    if (key == nullptr) {
        changed = doc->RemoveSection(section);
    } else if (value == nullptr) {
        changed = doc->RemoveKey(section, key);
    } else {
        doc->Set(section, key, value);
    }
    // Deleting from a file that does not exist leaves an empty one, as the system does.
    if (!changed && FileExists(path)) return TRUE;
    layer::profile::Forget(path);
    return layer::profile::Replace(path, doc->Bytes()) ? TRUE : FALSE;
}
