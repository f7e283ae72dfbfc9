// The users file: one line per user, "<mailbox>\t<display name>\t<password hash>\n".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mail/post_office.h"

namespace mail {

struct UserEntry {
    User user;
    std::string passwordHash;
};

// nullopt when a line is not of the form above or a mailbox name is not valid.
std::optional<std::vector<UserEntry>> ParseUsersFile(std::string_view text);
std::string FormatUsersFile(const std::vector<UserEntry>& entries);

// Checks and lower-cases a mailbox name; nullopt when it is not one.
std::optional<std::string> NormalMailboxName(std::string_view name);
bool IsValidDisplayName(std::string_view name);

}  // namespace mail
