// The date column's text of a message date in the mail record's form YYYY/MM/DD HH:MM:
// 1994/03/07 13:45 gives "03/07/1994 1:45 PM".
#pragma once

#include <string>

#pragma GCC visibility push(hidden)

namespace crvmail {

// A date of fewer than 16 characters gives an empty text.
std::string FormatMailListDate(const char* date);

}  // namespace crvmail

#pragma GCC visibility pop
