#include "mailsvc/recipient_entries.h"

#include <cstring>

LPSTR NewText(std::string_view text) {
    auto* copy = new char[text.size() + 1];
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    return copy;
}

void FreeText(LPSTR text) { delete[] text; }

MapiRecipDesc* NewRecipientEntries(std::size_t count) { return new MapiRecipDesc[count]{}; }

void SetRecipientEntry(MapiRecipDesc& entry, ULONG recipientClass, std::string_view name, std::string_view address) {
    entry = MapiRecipDesc{};
    entry.ulRecipClass = recipientClass;
    entry.lpszName = NewText(name);
    entry.lpszAddress = NewText(address);
}

void FreeRecipientEntries(MapiRecipDesc* entries, std::size_t count) {
    if (entries == nullptr) return;
    for (std::size_t i = 0; i < count; ++i) {
        FreeText(entries[i].lpszName);
        FreeText(entries[i].lpszAddress);
    }
    delete[] entries;
}
