#include "groupsched/data/records/site_keys.h"

#include <cstdio>
#include <cstring>

namespace {

std::string PadTo(const std::string& name, std::size_t width) {
    std::string text = name.substr(0, width);
    text.resize(width, ' ');
    return text;
}

}  // namespace

std::string PaddedName(const std::string& name) { return PadTo(name, kNameKeyWidth); }

std::string WalkPart(const std::string& name) { return PadTo(name, kNameKeyWidth - 1); }

std::string PairKey(const std::string& first, const std::string& second) {
    return PaddedName(first) + PaddedName(second);
}

std::string DayKeyPart(long day) {
    char text[16];
    std::snprintf(text, sizeof text, "%6lu", static_cast<unsigned long>(static_cast<unsigned int>(day) % 1000000u));
    return text;
}

std::string SlotKeyPart(short slot) {
    char text[8];
    std::snprintf(text, sizeof text, "%2u", static_cast<unsigned>(static_cast<unsigned short>(slot) % 100u));
    return text;
}

void CopyKey(const std::string& key, char* buffer, std::size_t size) {
    if (size == 0) return;
    std::memset(buffer, 0, size);
    std::memcpy(buffer, key.data(), key.size() < size ? key.size() : size - 1);
}
