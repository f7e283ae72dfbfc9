// Reading an open message: its header, its items and its recipients.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <type_traits>

#include "vim_message_parts.h"
#include "vim_objects.h"
#include "vim_values.h"
#include "win/paths.h"

namespace {

VimDate DateOf(const std::string& stamp) {
    VimDate date{};
    unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0;
    if (std::sscanf(stamp.c_str(), "%4u/%2u/%2u %2u:%2u", &year, &month, &day, &hour, &minute) == 5) {
        date = {static_cast<WORD>(year), static_cast<WORD>(month), static_cast<WORD>(day),
                static_cast<WORD>(hour), static_cast<WORD>(minute), 0};
    }
    return date;
}

bool FillHeaderAttribute(const VimAttribute& attribute, const mail::Message& message) {
    switch (attribute.code) {
        case VIM_ATTR_ORIGINATOR: {
            const mail::Recipient none;
            const mail::Recipient& from = message.originator ? *message.originator : none;
            return vim::PutAddress(attribute, from.name, message.originator ? from.address : "");
        }
        case VIM_ATTR_DATE: {
            VimDate date = DateOf(message.dateReceived);
            return vim::PutBytes(attribute, &date, sizeof date);
        }
        case VIM_ATTR_RECEIPT: return vim::PutWord(attribute, (message.flags & mail::kReceiptRequested) != 0 ? 1 : 0);
        case VIM_ATTR_SUBJECT: return vim::PutText(attribute, message.subject.value_or(""));
        default: return false;
    }
}

VIMSTATUS EnumerateItems(const mail::Message& message, VimKey* position, SHORT skip, WORD* count, VimItem* items,
                         ULONG selection, ULONG filterClass, BOOL* more) {
    if (position == nullptr || count == nullptr || more == nullptr || (*count > 0 && items == nullptr) ||
        selection != VIM_ITEMS_OF_MESSAGE) {
        return VIM_E_BAD_ARGUMENT;
    }
    const std::vector<vim::ItemView> all = vim::ItemsOf(message);
    std::vector<std::uint64_t> keys;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (filterClass == 0 || all[i].itemClass == filterClass) keys.push_back(i + 1);
    }
    auto page = vim::PageOf(keys, vim::KeyNumber(*position), skip, *count);
    if (!page) return VIM_E_BAD_ARGUMENT;
    std::size_t row = 0;
    for (std::size_t index : page->indexes) {
        const vim::ItemView& item = all[keys[index] - 1];
        VimItem& out = items[row++];
        out = VimItem{};
        out.itemClass = item.itemClass;
        std::snprintf(out.type, sizeof out.type, "%s", item.type.c_str());
        std::snprintf(out.name, sizeof out.name, "%s", item.name.c_str());
        out.size = static_cast<ULONG>(item.data.size());
        out.reference = vim::KeyOf(keys[index]);
    }
    if (!page->indexes.empty()) *position = vim::KeyOf(keys[page->indexes.back()]);
    *count = static_cast<WORD>(page->indexes.size());
    *more = page->more ? 1 : 0;
    return VIM_SUCCESS;
}

// Writes the data over the file's contents; false when the file cannot be written whole.
bool WriteToFile(const char* systemPath, std::string_view data) {
    const std::string path = layer::MapPath(systemPath);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool written = true;
    while (written && !data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) data.remove_prefix(static_cast<std::size_t>(n));
    }
    return ::close(fd) == 0 && written;
}

VIMSTATUS GetItem(const mail::Message& message, const VimKey* reference, LPCSTR type, ULONG format,
                  VimBuffer* buffer) {
    if (reference == nullptr || buffer == nullptr || format != VIM_FORMAT_NATIVE) return VIM_E_BAD_ARGUMENT;
    const std::vector<vim::ItemView> items = vim::ItemsOf(message);
    const std::uint64_t number = vim::KeyNumber(*reference);
    if (number == 0 || number > items.size()) return VIM_E_NOT_FOUND;
    const vim::ItemView& item = items[number - 1];
    if (type != nullptr && type[0] != '\0' && item.type != type) return VIM_E_NOT_FOUND;
    if (buffer->memory != nullptr) {
        const std::size_t copied = std::min<std::size_t>(buffer->size, item.data.size());
        std::memcpy(buffer->memory, item.data.data(), copied);
        buffer->size = static_cast<ULONG>(copied);
        return VIM_SUCCESS;
    }
    if (buffer->fileName == nullptr) return VIM_E_BAD_ARGUMENT;
    return WriteToFile(buffer->fileName, item.data) ? VIM_SUCCESS : VIM_E_FILE;
}

VIMSTATUS EnumerateRecipients(const mail::Message& message, ULONG recipientClass, VimKey* position, SHORT skip,
                              WORD attributeCount, VimAttribute* attributes, WORD* count, BOOL* more) {
    auto mailClass = vim::MailClassOf(recipientClass);
    if (!mailClass || position == nullptr || count == nullptr || more == nullptr ||
        (attributeCount > 0 && attributes == nullptr)) {
        return VIM_E_BAD_ARGUMENT;
    }
    const std::vector<const mail::Recipient*> recipients = vim::RecipientsOf(message, *mailClass);
    auto page = vim::PageOf(vim::Numbered(recipients.size()), vim::KeyNumber(*position), skip, *count);
    if (!page) return VIM_E_BAD_ARGUMENT;
    std::size_t row = 0;
    for (std::size_t index : page->indexes) {
        for (WORD a = 0; a < attributeCount; ++a) {
            const VimAttribute& attribute = attributes[row * attributeCount + a];
            if (attribute.code != VIM_ATTR_RECIPIENT ||
                !vim::PutAddress(attribute, recipients[index]->name, recipients[index]->address)) {
                return VIM_E_BAD_ARGUMENT;
            }
        }
        ++row;
    }
    if (!page->indexes.empty()) *position = vim::KeyOf(page->indexes.back() + 1);
    *count = static_cast<WORD>(page->indexes.size());
    *more = page->more ? 1 : 0;
    return VIM_SUCCESS;
}

}  // namespace

extern "C" VIMSTATUS VIMEnumerateMessageItems(VIMMESSAGE message, VimKey* position, SHORT skip, WORD* count,
                                              VimItem* items, ULONG selection, ULONG filterClass, BOOL* more) {
    vim::OpenMessage* open = nullptr;
    vim::Session* session = vim::SessionOfMessage(message, &open);
    if (session == nullptr) return vim::Finish("VIMEnumerateMessageItems", nullptr, VIM_E_BAD_HANDLE);
    return vim::Finish("VIMEnumerateMessageItems", session,
                       EnumerateItems(open->message, position, skip, count, items, selection, filterClass, more));
}

extern "C" VIMSTATUS VIMGetMessageHeader(VIMMESSAGE message, WORD attributeCount, VimAttribute* attributes) {
    vim::OpenMessage* open = nullptr;
    vim::Session* session = vim::SessionOfMessage(message, &open);
    if (session == nullptr) return vim::Finish("VIMGetMessageHeader", nullptr, VIM_E_BAD_HANDLE);
    if (attributeCount > 0 && attributes == nullptr) {
        return vim::Finish("VIMGetMessageHeader", session, VIM_E_BAD_ARGUMENT);
    }
    for (WORD a = 0; a < attributeCount; ++a) {
        if (!FillHeaderAttribute(attributes[a], open->message)) {
            return vim::Finish("VIMGetMessageHeader", session, VIM_E_BAD_ARGUMENT);
        }
    }
    return vim::Finish("VIMGetMessageHeader", session, VIM_SUCCESS);
}

extern "C" VIMSTATUS VIMGetMessageItem(VIMMESSAGE message, const VimKey* item, LPCSTR type, ULONG format,
                                       VimBuffer* buffer) {
    vim::OpenMessage* open = nullptr;
    vim::Session* session = vim::SessionOfMessage(message, &open);
    if (session == nullptr) return vim::Finish("VIMGetMessageItem", nullptr, VIM_E_BAD_HANDLE);
    return vim::Finish("VIMGetMessageItem", session, GetItem(open->message, item, type, format, buffer));
}

extern "C" VIMSTATUS VIMEnumerateMessageRecipients(VIMMESSAGE message, ULONG recipientClass, VimKey* position,
                                                   SHORT skip, WORD attributeCount, VimAttribute* attributes,
                                                   WORD* count, BOOL* more) {
    vim::OpenMessage* open = nullptr;
    vim::Session* session = vim::SessionOfMessage(message, &open);
    if (session == nullptr) return vim::Finish("VIMEnumerateMessageRecipients", nullptr, VIM_E_BAD_HANDLE);
    return vim::Finish("VIMEnumerateMessageRecipients", session,
                       EnumerateRecipients(open->message, recipientClass, position, skip, attributeCount, attributes,
                                           count, more));
}

extern "C" VIMSTATUS VIMCloseMessage(VIMMESSAGE message) {
    vim::OpenMessage* open = nullptr;
    vim::Session* session = vim::SessionOfMessage(message, &open);
    return vim::Finish("VIMCloseMessage", session, vim::Messages().Close(message) ? VIM_SUCCESS : VIM_E_BAD_HANDLE);
}

static_assert(std::is_same_v<decltype(&VIMEnumerateMessageItems), LPVIMENUMERATEMESSAGEITEMS>);
static_assert(std::is_same_v<decltype(&VIMGetMessageHeader), LPVIMGETMESSAGEHEADER>);
static_assert(std::is_same_v<decltype(&VIMGetMessageItem), LPVIMGETMESSAGEITEM>);
static_assert(std::is_same_v<decltype(&VIMEnumerateMessageRecipients), LPVIMENUMERATEMESSAGERECIPIENTS>);
static_assert(std::is_same_v<decltype(&VIMCloseMessage), LPVIMCLOSEMESSAGE>);
