// GetPrivateProfileString and GetPrivateProfileInt.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "system/profile/profile_cache.h"
#include "win/profile.h"

namespace {

int CopyValue(const std::string& value, LPSTR buffer, int size) {
    std::size_t n = std::min(value.size(), static_cast<std::size_t>(size) - 1);
    std::memcpy(buffer, value.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

// Names each followed by a NUL, then one more NUL; cut to size - 2 characters when too long.
int CopyList(const std::vector<std::string>& names, LPSTR buffer, int size) {
    std::string list;
    for (const std::string& name : names) list.append(name).push_back('\0');
    if (list.empty() || size < 2) {
        std::memset(buffer, 0, std::min(size, 2));
        return 0;
    }
    std::size_t room = static_cast<std::size_t>(size) - 1;  // the final NUL is extra
    if (list.size() <= room) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        return static_cast<int>(list.size());
    }
    std::memcpy(buffer, list.data(), room - 1);
    buffer[room - 1] = '\0';
    buffer[room] = '\0';
    return size - 2;
}

// Leading sign and digits, wrapped to 16 bits signed; 0 when the text does not start so.
int ParseWord(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    std::uint32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
    if (negative) value = 0u - value;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
}

// A default loses its trailing blanks, as the system's does; NULL counts as "".
std::string WithoutTrailingBlanks(LPCSTR text) {
    std::string value = text ? text : "";
    value.erase(value.find_last_not_of(" \t") + 1);
    return value;
}

}  // namespace

int WINAPI GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                                   int size, LPCSTR fileName) {
    if (buffer == nullptr || size <= 0) return 0;
    auto index = layer::profile::Indexed(fileName);
    if (section == nullptr) return CopyList(index->SectionNames(), buffer, size);
    if (key == nullptr) return CopyList(index->Keys(section), buffer, size);
    auto value = index->Value(section, key);
    return CopyValue(value ? *value : WithoutTrailingBlanks(defaultValue), buffer, size);
}

int WINAPI GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName) {
    if (section == nullptr || key == nullptr) {
        // No key is named: the number the list of names starts with, as the string call gives it.
        char list[64];
        return ParseWord(std::string(list, GetPrivateProfileString(section, key, "", list, sizeof list, fileName)));
    }
    auto value = layer::profile::Indexed(fileName)->Value(section, key);
    return value ? ParseWord(*value) : defaultValue;
}
