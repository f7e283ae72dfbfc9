// Profile lines: sections, entries, and edits in place.
#include "system/profile/profile_document.h"

#include <strings.h>

namespace layer::profile {
namespace {

struct Entry {
    std::string_view key;
    std::string_view value;
};

std::string_view Trim(std::string_view s) {
    std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    std::size_t last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

std::string_view Unquote(std::string_view s) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
        return s.substr(1, s.size() - 2);
    }
    return s;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && (a.empty() || strncasecmp(a.data(), b.data(), a.size()) == 0);
}

std::optional<std::string_view> SectionOf(std::string_view text) {
    std::string_view t = Trim(text);
    if (t.empty() || t.front() != '[') return std::nullopt;
    std::size_t close = t.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(t.substr(1, close - 1));
}

std::optional<Entry> EntryOf(std::string_view text) {
    std::string_view t = Trim(text);
    if (t.empty() || t.front() == ';' || SectionOf(t)) return std::nullopt;
    std::size_t equals = t.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    std::string_view key = Trim(t.substr(0, equals));
    if (key.empty()) return std::nullopt;
    return Entry{key, Unquote(Trim(t.substr(equals + 1)))};
}

}  // namespace

Document Document::Parse(std::string_view bytes) {
    Document doc;
    while (!bytes.empty()) {
        std::size_t newline = bytes.find('\n');
        std::string_view text = bytes.substr(0, newline);
        std::string ending;
        if (newline != std::string_view::npos) {
            ending = "\n";
            if (!text.empty() && text.back() == '\r') {
                text.remove_suffix(1);
                ending = "\r\n";
            }
        }
        doc.lines_.push_back({std::string(text), ending});
        bytes.remove_prefix(newline == std::string_view::npos ? bytes.size() : newline + 1);
    }
    return doc;
}

std::string Document::Bytes() const {
    std::string bytes;
    for (const Line& line : lines_) bytes += line.text + line.ending;
    return bytes;
}

std::optional<Document::Span> Document::Find(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        auto name = SectionOf(lines_[i].text);
        if (!name || !SameName(*name, section)) continue;
        std::size_t end = i + 1;
        while (end < lines_.size() && !SectionOf(lines_[end].text)) ++end;
        return Span{i, end};
    }
    return std::nullopt;
}

std::vector<std::size_t> Document::EntriesOf(const Span& span, std::string_view key) const {
    std::vector<std::size_t> found;
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        auto entry = EntryOf(lines_[i].text);
        if (entry && SameName(entry->key, key)) found.push_back(i);
    }
    return found;
}

Index Document::MakeIndex() const {
    Index index;
    for (const Line& line : lines_) {
        if (auto name = SectionOf(line.text)) {
            index.AddSection(*name);
        } else if (auto entry = EntryOf(line.text)) {
            index.AddEntry(entry->key, entry->value);
        }
    }
    return index;
}

std::string Document::Newline() const {
    return lines_.empty() || lines_.front().ending.empty() ? "\n" : lines_.front().ending;
}

void Document::Insert(std::size_t position, std::string text) {
    if (position > 0 && lines_[position - 1].ending.empty()) lines_[position - 1].ending = Newline();
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(position), Line{std::move(text), Newline()});
}

void Document::Set(std::string_view section, std::string_view key, std::string_view value) {
    std::string entryText = std::string(key) + "=" + std::string(value);
    auto span = Find(section);
    if (!span) {
        if (!lines_.empty() && !Trim(lines_.back().text).empty()) Insert(lines_.size(), "");
        Insert(lines_.size(), "[" + std::string(section) + "]");
        Insert(lines_.size(), entryText);
        return;
    }
    auto entries = EntriesOf(*span, key);
    if (!entries.empty()) {
        lines_[entries.front()].text = entryText;
        return;
    }
    std::size_t after = span->end;
    while (after > span->header + 1 && Trim(lines_[after - 1].text).empty()) --after;
    Insert(after, entryText);
}

bool Document::RemoveKey(std::string_view section, std::string_view key) {
    auto span = Find(section);
    if (!span) return false;
    auto entries = EntriesOf(*span, key);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*it));
    }
    return !entries.empty();
}

bool Document::RemoveSection(std::string_view section) {
    auto span = Find(section);
    if (!span) return false;
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(span->header),
                 lines_.begin() + static_cast<std::ptrdiff_t>(span->end));
    return true;
}

}  // namespace layer::profile
