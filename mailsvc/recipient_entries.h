// Recipient entries, file entries and texts that the VIM service builds on EMAIL's heap and hands
// out; each goes back through the matching free.
#pragma once

#include <string_view>

#include "host/mapi.h"

#pragma GCC visibility push(hidden)

// A copy of the text, ended with a NUL.
LPSTR NewText(std::string_view text);
void FreeText(LPSTR text);

// count zeroed entries.
MapiRecipDesc* NewRecipientEntries(std::size_t count);
// Fills an entry with its class and copies of the texts.
void SetRecipientEntry(MapiRecipDesc& entry, ULONG recipientClass, std::string_view name, std::string_view address);
// Frees the texts of count entries and then the array; null does nothing.
void FreeRecipientEntries(MapiRecipDesc* entries, std::size_t count);

#pragma GCC visibility pop
