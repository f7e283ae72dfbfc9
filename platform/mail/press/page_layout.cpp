#include "page_layout.h"

namespace press {
namespace {

std::string ExpandTabs(std::string_view line) {
    std::string expanded;
    for (char c : line) {
        if (c == '\t') {
            expanded.append(kTabColumns - expanded.size() % kTabColumns, ' ');
        } else if (c != '\r') {
            expanded += c;
        }
    }
    return expanded;
}

void BreakInto(std::vector<std::string>& lines, std::string line, int columns) {
    const std::size_t limit = static_cast<std::size_t>(columns > 0 ? columns : 1);
    while (line.size() > limit) {
        const std::size_t blank = line.rfind(' ', limit);
        const std::size_t cut = blank != std::string::npos && blank > 0 ? blank + 1 : limit;
        lines.push_back(line.substr(0, cut));
        line.erase(0, cut);
    }
    lines.push_back(line);
}

}  // namespace

std::vector<std::string> LayOutLines(std::string_view text, int columns) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        BreakInto(lines, ExpandTabs(line), columns);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace press
