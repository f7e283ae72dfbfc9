// Buffers handed out to callers: each result is one buffer, given back with one MAPIFreeBuffer.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/mapi.h"
#include "mail/post_office.h"

namespace mapi {

// Texts that live as long as the buffer holding them.
class TextStore {
public:
    LPSTR Keep(std::string_view text);
    // Null for an absent text.
    LPSTR KeepOptional(const std::optional<std::string>& text);

private:
    std::deque<std::string> texts_;
};

class Buffer {
public:
    virtual ~Buffer() = default;
    TextStore texts;
};

struct MessageBuffer : Buffer {
    MapiMessage message{};
    MapiRecipDesc originator{};
    std::vector<MapiRecipDesc> recipients;
    std::vector<MapiFileDesc> files;
};

struct RecipientsBuffer : Buffer {
    std::vector<MapiRecipDesc> entries;
};

// Keeps the buffer until the address is freed; returns the address.
void* HandOut(std::unique_ptr<Buffer> buffer, void* address);
// Frees a buffer by the address handed out; false for any other address.
bool FreeHandedOut(void* address);

// Recipient entries (name, address, entry id size 0) in one buffer; null for none.
lpMapiRecipDesc HandOutRecipients(const std::vector<std::pair<ULONG, mail::User>>& entries);

}  // namespace mapi
