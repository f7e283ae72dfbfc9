#include "mail/name_resolution.h"

#include <cctype>

namespace mail {
namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualNoCase(text.substr(0, prefix.size()), prefix);
}

template <class Match>
std::vector<User> UsersWhere(const std::vector<User>& users, Match match) {
    std::vector<User> found;
    for (const User& user : users) {
        if (match(user.displayName) || match(user.mailbox)) found.push_back(user);
    }
    return found;
}

}  // namespace

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

std::vector<User> ResolveName(const std::vector<User>& users, std::string_view text) {
    if (text.empty()) return {};
    std::vector<User> exact = UsersWhere(users, [&](std::string_view name) { return EqualNoCase(name, text); });
    if (!exact.empty()) return exact;
    return UsersWhere(users, [&](std::string_view name) { return StartsWithNoCase(name, text); });
}

}  // namespace mail
