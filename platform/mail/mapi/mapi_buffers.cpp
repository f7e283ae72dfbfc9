#include "mapi_buffers.h"

#include <map>

namespace mapi {
namespace {

std::map<void*, std::unique_ptr<Buffer>>& HandedOut() {
    static std::map<void*, std::unique_ptr<Buffer>> buffers;
    return buffers;
}

}  // namespace

LPSTR TextStore::Keep(std::string_view text) { return texts_.emplace_back(text).data(); }

LPSTR TextStore::KeepOptional(const std::optional<std::string>& text) { return text ? Keep(*text) : nullptr; }

void* HandOut(std::unique_ptr<Buffer> buffer, void* address) {
    HandedOut()[address] = std::move(buffer);
    return address;
}

bool FreeHandedOut(void* address) { return HandedOut().erase(address) == 1; }

lpMapiRecipDesc HandOutRecipients(const std::vector<std::pair<ULONG, mail::User>>& entries) {
    if (entries.empty()) return nullptr;
    auto buffer = std::make_unique<RecipientsBuffer>();
    for (const auto& [recipientClass, user] : entries) {
        buffer->entries.push_back({0, recipientClass, buffer->texts.Keep(user.displayName),
                                   buffer->texts.Keep(user.mailbox), 0, nullptr});
    }
    void* address = buffer->entries.data();
    return static_cast<lpMapiRecipDesc>(HandOut(std::move(buffer), address));
}

}  // namespace mapi
