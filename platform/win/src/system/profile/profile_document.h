// A profile file as lines (internal): lookups, and edits that keep every other line's bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "system/profile/profile_index.h"

namespace layer::profile {

class Document {
public:
    static Document Parse(std::string_view bytes);
    std::string Bytes() const;

    // Its sections and entries for lookups: values trimmed and unquoted.
    Index MakeIndex() const;

    void Set(std::string_view section, std::string_view key, std::string_view value);
    // Both return whether anything was removed.
    bool RemoveKey(std::string_view section, std::string_view key);
    bool RemoveSection(std::string_view section);

private:
    struct Line {
        std::string text;    // without the line end
        std::string ending;  // "\n", "\r\n", or "" for a last line without one
    };
    // Lines [header, end) of the first section of that name.
    struct Span {
        std::size_t header;
        std::size_t end;
    };

    std::optional<Span> Find(std::string_view section) const;
    // Indexes of the lines of a section that are entries for key.
    std::vector<std::size_t> EntriesOf(const Span& span, std::string_view key) const;
    std::string Newline() const;
    void Insert(std::size_t position, std::string text);

    std::vector<Line> lines_;
};

}  // namespace layer::profile
