// How a name typed by a person finds users of the address list.
#pragma once

#include <string_view>
#include <vector>

#include "mail/post_office.h"

namespace mail {

// The rule: the users whose display name or mailbox name equals the text without regard to
// case; when there are none, the users whose display name or mailbox name begins with the text
// without regard to case. Several users may match; an empty text matches nobody. The users keep
// the address list's order.
std::vector<User> ResolveName(const std::vector<User>& users, std::string_view text);

// Equal texts without regard to (ASCII) case.
bool EqualNoCase(std::string_view a, std::string_view b);

}  // namespace mail
