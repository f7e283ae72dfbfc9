// The read side of a profile document (internal): sections and their entries by name, so that a
// lookup costs the same however long the file is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace layer::profile {

class Index {
public:
    Index() = default;
    Index(Index&&) = default;
    Index& operator=(Index&&) = default;
    Index(const Index&) = delete;  // adding_ points into sections_
    Index& operator=(const Index&) = delete;

    // Lines in file order: a section header, then the entries under it. Only the first section
    // of a name is looked up; the entries of a later one of the same name are not kept.
    void AddSection(std::string_view name);
    // Entries before the first section belong to none and are not kept.
    void AddEntry(std::string_view key, std::string_view value);

    // The value of the first matching key of the first matching section.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    // Section names in file order, each once; keys of the first matching section in file order.
    const std::vector<std::string>& SectionNames() const { return names_; }
    std::vector<std::string> Keys(std::string_view section) const;

private:
    struct Section {
        std::vector<std::string> keys;
        std::unordered_map<std::string, std::string> values;  // by folded key, the first kept
    };

    std::vector<std::string> names_;
    std::unordered_map<std::string, Section> sections_;  // by folded name
    Section* adding_ = nullptr;                          // the section entries go to, if any
};

}  // namespace layer::profile
