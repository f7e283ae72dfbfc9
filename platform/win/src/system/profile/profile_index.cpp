// Sections and entries by name, matched without regard to ASCII case.
#include "system/profile/profile_index.h"

namespace layer::profile {
namespace {

// Builds a lookup table from a file's lines and answers queries on it. AddSection picks the
// section that the following AddEntry calls fill, so the calls must come in file order. Lookups
// fold the asked name just as the map keys were folded, while the name lists keep the file's
// spelling.
std::string Folded(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

}  // namespace

void Index::AddSection(std::string_view name) {
    auto [it, added] = sections_.try_emplace(Folded(name));
    // Elements of an unordered_map stay in place when it rehashes, so this pointer outlives later
    // insertions.
    adding_ = added ? &it->second : nullptr;
    if (added) names_.emplace_back(name);
}

void Index::AddEntry(std::string_view key, std::string_view value) {
    if (adding_ == nullptr) return;
    adding_->keys.emplace_back(key);
    // try_emplace keeps the first value: after A=1 and a=2, Value gives 1, yet keys lists both A
    // and a.
    adding_->values.try_emplace(Folded(key), value);
}

std::optional<std::string> Index::Value(std::string_view section, std::string_view key) const {
    auto found = sections_.find(Folded(section));
    if (found == sections_.end()) return std::nullopt;
    auto value = found->second.values.find(Folded(key));
    if (value == found->second.values.end()) return std::nullopt;
    return value->second;
}

std::vector<std::string> Index::Keys(std::string_view section) const {
    auto found = sections_.find(Folded(section));
    return found == sections_.end() ? std::vector<std::string>{} : found->second.keys;
}

}  // namespace layer::profile
