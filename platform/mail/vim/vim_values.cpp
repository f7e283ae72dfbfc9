/*
 * Converts between the program's own values and the fixed layouts a caller of the interface sees.
 * Keys travel as 8 bytes and are compared as numbers; PageOf works on those numbers and returns
 * indexes, which stay valid only for the list it was given. The attribute writers check the
 * caller's buffer before they touch it, and the word and address writers both go through PutBytes.
 * Nothing here keeps state between calls.
 */
#include "vim_values.h"

#include <algorithm>
#include <cstring>

namespace vim {

std::uint64_t KeyNumber(const VimKey& key) {
    std::uint64_t number = 0;
    // Byte 0 is the lowest, so the loop starts from byte 7: bytes 2, 1 and six zeros give 1 * 256
    // + 2 = 258. KeyOf takes 258 apart into the same bytes.
    for (int i = 7; i >= 0; --i) number = (number << 8) | key.bytes[i];
    return number;
}

VimKey KeyOf(std::uint64_t number) {
    VimKey key{};
    for (BYTE& byte : key.bytes) {
        byte = static_cast<BYTE>(number & 0xFF);
        number >>= 8;
    }
    return key;
}

// The keys must be in ascending order for the binary searches. With keys 10, 20, 30, position 10,
// skip 2 and wanted 1, upper_bound gives index 1, first becomes 1 + 2 - 1 = 2, and the page holds
// index 2 with more false.
std::optional<Page> PageOf(const std::vector<std::uint64_t>& keys, std::uint64_t position, SHORT skip, WORD wanted) {
    if (skip < 0) return std::nullopt;
    Page page;
    std::size_t first = 0;
    if (skip == 0) {
        auto at = std::lower_bound(keys.begin(), keys.end(), position);
        // A key that is gone gives an empty page with more false, even when later keys exist.
        if (at == keys.end() || *at != position) return page;
        first = static_cast<std::size_t>(at - keys.begin());
    } else {
        auto after = std::upper_bound(keys.begin(), keys.end(), position);
        first = static_cast<std::size_t>(after - keys.begin()) + static_cast<std::size_t>(skip) - 1;
    }
    for (std::size_t i = first; i < keys.size() && page.indexes.size() < wanted; ++i) page.indexes.push_back(i);
    // An empty page still answers more: with wanted 0 it tells whether an element stands at first,
    // and a skip past the end gives false.
    std::size_t next = page.indexes.empty() ? first : page.indexes.back() + 1;
    page.more = next < keys.size();
    return page;
}

std::vector<std::uint64_t> Numbered(std::size_t count) {
    std::vector<std::uint64_t> keys(count);
    for (std::size_t i = 0; i < count; ++i) keys[i] = i + 1;
    return keys;
}

bool PutText(const VimAttribute& attribute, std::string_view text) {
    if (attribute.value == nullptr || attribute.size == 0) return false;
    // One byte is kept for the NUL, so "Review" in a size of 4 becomes "Rev" and still counts as
    // success.
    const std::size_t length = std::min<std::size_t>(text.size(), attribute.size - 1);
    std::memcpy(attribute.value, text.data(), length);
    static_cast<char*>(attribute.value)[length] = '\0';
    return true;
}

bool PutBytes(const VimAttribute& attribute, const void* bytes, std::size_t size) {
    if (attribute.value == nullptr || attribute.size < size) return false;
    std::memcpy(attribute.value, bytes, size);
    return true;
}

bool PutWord(const VimAttribute& attribute, WORD value) { return PutBytes(attribute, &value, sizeof value); }

bool PutAddress(const VimAttribute& attribute, std::string_view name, std::string_view address) {
    // Zeroed first, so a name or address cut to one byte less than its field still ends in a NUL.
    VimAddress record{};
    record.entityType = VIM_ENTITY_ENTRY;
    record.nameFormat = VIM_FORMAT_NATIVE;
    record.addressFormat = VIM_FORMAT_NATIVE;
    std::memcpy(record.name, name.data(), std::min(name.size(), sizeof record.name - 1));
    std::memcpy(record.address, address.data(), std::min(address.size(), sizeof record.address - 1));
    return PutBytes(attribute, &record, sizeof record);
}

std::string FieldText(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

}  // namespace vim
