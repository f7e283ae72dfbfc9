#include "groupsched/records/site_keys.h"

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

void CopyKey(const std::string& key, char* buffer, std::size_t size) {
    if (size == 0) return;
    std::memset(buffer, 0, size);
    std::memcpy(buffer, key.data(), key.size() < size ? key.size() : size - 1);
}
