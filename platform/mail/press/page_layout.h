// The lines of a printed text: tabs expanded, carriage returns dropped, long lines broken.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace press {

constexpr int kTabColumns = 8;

// The text's lines, each at most `columns` characters: a longer line breaks after its last blank
// within the limit, or at the limit when it has none.
std::vector<std::string> LayOutLines(std::string_view text, int columns);

}  // namespace press
