// WritePrivateProfileString: edit the file's lines and replace the file whole.
#include <cstring>
#include <string>

#include "profile_file.h"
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

}  // namespace

BOOL WINAPI WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    if (section == nullptr) return TRUE;  // a flush: nothing is held back
    if (fileName == nullptr || !Acceptable(section, key, value)) return FALSE;
    std::string path = layer::MapPath(fileName);
    auto doc = layer::profile::LoadMapped(path);
    if (!doc) return FALSE;
    if (key == nullptr) {
        if (!doc->RemoveSection(section)) return TRUE;
    } else if (value == nullptr) {
        if (!doc->RemoveKey(section, key)) return TRUE;
    } else {
        doc->Set(section, key, value);
    }
    return layer::profile::Replace(path, doc->Bytes()) ? TRUE : FALSE;
}
