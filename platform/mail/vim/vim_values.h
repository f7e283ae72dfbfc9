// The values that cross the interface: 8-byte keys, pages of an enumeration and attribute values
// written into the caller's descriptors.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/vim.h"

namespace vim {

std::uint64_t KeyNumber(const VimKey& key);
VimKey KeyOf(std::uint64_t number);

// One call's share of an enumeration over elements named by increasing keys: the indexes of the
// elements returned, and whether further elements follow the last of them.
struct Page {
    std::vector<std::size_t> indexes;
    bool more = false;
};
// nullopt for a negative skip. Skip n >= 1 starts at the n-th key after position, skip 0 at the
// key equal to position.
std::optional<Page> PageOf(const std::vector<std::uint64_t>& keys, std::uint64_t position, SHORT skip, WORD wanted);
// The keys 1 .. count.
std::vector<std::uint64_t> Numbered(std::size_t count);

// Writers into a descriptor: false when its value is null or too small. Texts are cut to the
// size, with their NUL.
bool PutText(const VimAttribute& attribute, std::string_view text);
bool PutBytes(const VimAttribute& attribute, const void* bytes, std::size_t size);
bool PutWord(const VimAttribute& attribute, WORD value);
bool PutAddress(const VimAttribute& attribute, std::string_view name, std::string_view address);

// A text of a fixed-size field: up to its first NUL or the field's end.
std::string FieldText(const char* field, std::size_t size);

}  // namespace vim
