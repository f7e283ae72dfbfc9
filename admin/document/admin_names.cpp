#include "admin/document/admin_names.h"

#include <algorithm>

namespace {

constexpr std::size_t kLongestName = 31;

}  // namespace

bool IsBlankName(const std::string& name) { return name.find_first_not_of(' ') == std::string::npos; }

bool IsStorableName(const std::string& name) {
    bool control = std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; });
    return !name.empty() && name.size() <= kLongestName && name.back() != ' ' && !control;
}
