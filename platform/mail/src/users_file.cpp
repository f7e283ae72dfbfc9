#include "users_file.h"

#include <cctype>

#include "mail/name_resolution.h"

namespace mail {
namespace {

constexpr std::size_t kMaxMailbox = 32;
constexpr std::size_t kMaxDisplayName = 64;

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::vector<std::string_view> Split(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = line.find(separator, start);
        if (end == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

std::optional<std::string> NormalMailboxName(std::string_view name) {
    if (name.empty() || name.size() > kMaxMailbox || name.front() == '.') return std::nullopt;
    std::string normal;
    for (char c : name) {
        char lower = Lower(c);
        bool allowed = (lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9') || lower == '.' ||
                       lower == '_' || lower == '-';
        if (!allowed) return std::nullopt;
        normal += lower;
    }
    return normal;
}

bool IsValidDisplayName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxDisplayName &&
           name.find_first_of(std::string_view("\t\r\n\0", 4)) == std::string_view::npos;
}

std::optional<std::vector<UserEntry>> ParseUsersFile(std::string_view text) {
    std::vector<UserEntry> entries;
    if (!text.empty() && text.back() != '\n') return std::nullopt;  // cut short
    for (std::string_view line : Split(text, '\n')) {
        if (line.empty()) continue;
        std::vector<std::string_view> fields = Split(line, '\t');
        if (fields.size() != 3) return std::nullopt;
        auto mailbox = NormalMailboxName(fields[0]);
        if (!mailbox || *mailbox != fields[0] || !IsValidDisplayName(fields[1]) || fields[2].empty()) {
            return std::nullopt;
        }
        entries.push_back({{*mailbox, std::string(fields[1])}, std::string(fields[2])});
    }
    return entries;
}

std::string FormatUsersFile(const std::vector<UserEntry>& entries) {
    std::string text;
    for (const UserEntry& entry : entries) {
        text += entry.user.mailbox + "\t" + entry.user.displayName + "\t" + entry.passwordHash + "\n";
    }
    return text;
}

}  // namespace mail
