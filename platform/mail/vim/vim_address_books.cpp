// Address books: the directory of the post office's users, its public list and the session
// user's private list, each read whole when it is opened.
#include <algorithm>
#include <cstring>
#include <type_traits>

#include "mail/address_lists.h"
#include "mail/name_resolution.h"
#include "vim_objects.h"
#include "vim_values.h"

namespace {

std::optional<std::vector<mail::User>> BookEntries(const vim::Session& session, const std::string& name) {
    if (name.empty()) return session.office.Users();
    mail::AddressLists lists(session.office);
    if (name == VIM_PUBLIC) return lists.Members("");
    if (name == VIM_PRIVATE) return lists.Members(session.user.mailbox);
    return std::nullopt;
}

bool FillEntryAttribute(const VimAttribute& attribute, const mail::User& entry) {
    switch (attribute.code) {
        case VIM_ATTR_NAME: return vim::PutText(attribute, entry.displayName);
        case VIM_ATTR_ADDRESS: {
            VimAddressValue value{};
            value.format = VIM_FORMAT_NATIVE;
            std::memcpy(value.text, entry.mailbox.data(), std::min(entry.mailbox.size(), sizeof value.text - 1));
            return vim::PutBytes(attribute, &value, sizeof value);
        }
        case VIM_ATTR_TYPE: {
            const ULONG type = VIM_ENTITY_ENTRY;
            return vim::PutBytes(attribute, &type, sizeof type);
        }
        default: return false;
    }
}

VIMSTATUS FillEntry(const VimAttribute* attributes, WORD count, const mail::User& entry) {
    for (WORD a = 0; a < count; ++a) {
        if (!FillEntryAttribute(attributes[a], entry)) return VIM_E_BAD_ARGUMENT;
    }
    return VIM_SUCCESS;
}

// The next entry after the position that the name rule matches.
VIMSTATUS Match(const vim::AddressBook& book, ULONG attribute, LPCSTR value, ULONG option, VimKey* position,
                VimKey* entry) {
    if (attribute != VIM_MATCH_ON_NAME || option != VIM_MATCH_NAME_RULE || value == nullptr || position == nullptr) {
        return VIM_E_BAD_ARGUMENT;
    }
    const std::uint64_t after = vim::KeyNumber(*position);
    const std::vector<mail::User> matches = mail::ResolveName(book.entries, value);
    for (std::size_t i = 0; i < book.entries.size(); ++i) {
        if (i + 1 <= after) continue;
        if (std::find(matches.begin(), matches.end(), book.entries[i]) == matches.end()) continue;
        *position = vim::KeyOf(i + 1);
        if (entry != nullptr) *entry = *position;
        return VIM_SUCCESS;
    }
    return VIM_E_NOT_FOUND;
}

VIMSTATUS EnumerateEntries(const vim::AddressBook& book, VimKey* position, SHORT skip, WORD attributeCount,
                           VimAttribute* attributes, WORD* count, ULONG order, BOOL* more) {
    if (position == nullptr || count == nullptr || more == nullptr || order != VIM_ORDER_OF_BOOK ||
        (attributeCount > 0 && attributes == nullptr)) {
        return VIM_E_BAD_ARGUMENT;
    }
    auto page = vim::PageOf(vim::Numbered(book.entries.size()), vim::KeyNumber(*position), skip, *count);
    if (!page) return VIM_E_BAD_ARGUMENT;
    std::size_t row = 0;
    for (std::size_t index : page->indexes) {
        if (VIMSTATUS status = FillEntry(attributes + row * attributeCount, attributeCount, book.entries[index]);
            status != VIM_SUCCESS) {
            return status;
        }
        ++row;
    }
    if (!page->indexes.empty()) *position = vim::KeyOf(page->indexes.back() + 1);
    *count = static_cast<WORD>(page->indexes.size());
    *more = page->more ? 1 : 0;
    return VIM_SUCCESS;
}

}  // namespace

extern "C" VIMSTATUS VIMOpenAddressBook(VIMSESSION session, LPCSTR name, VIMADDRESSBOOK* book) {
    vim::Session* open = vim::Sessions().Find(session);
    if (open == nullptr) return vim::Finish("VIMOpenAddressBook", nullptr, VIM_E_BAD_HANDLE);
    if (book == nullptr) return vim::Finish("VIMOpenAddressBook", open, VIM_E_BAD_ARGUMENT);
    *book = 0;
    auto entries = BookEntries(*open, name != nullptr ? name : "");
    if (!entries) return vim::Finish("VIMOpenAddressBook", open, VIM_E_NOT_FOUND);
    *book = vim::Books().Open({std::move(*entries)});
    return vim::Finish("VIMOpenAddressBook", open, VIM_SUCCESS);
}

extern "C" VIMSTATUS VIMCloseAddressBook(VIMADDRESSBOOK book) {
    return vim::Finish("VIMCloseAddressBook", nullptr, vim::Books().Close(book) ? VIM_SUCCESS : VIM_E_BAD_HANDLE);
}

extern "C" VIMSTATUS VIMMatchAddressBook(VIMADDRESSBOOK book, ULONG attribute, LPCSTR value, ULONG option,
                                         ULONG /*flags*/, VimKey* position, VimKey* entry) {
    vim::AddressBook* open = vim::Books().Find(book);
    if (open == nullptr) return vim::Finish("VIMMatchAddressBook", nullptr, VIM_E_BAD_HANDLE);
    return vim::Finish("VIMMatchAddressBook", nullptr, Match(*open, attribute, value, option, position, entry));
}

extern "C" VIMSTATUS VIMGetABEntryAttributes(VIMADDRESSBOOK book, const VimKey* entry, ULONG /*flags*/,
                                             WORD attributeCount, VimAttribute* attributes) {
    vim::AddressBook* open = vim::Books().Find(book);
    if (open == nullptr) return vim::Finish("VIMGetABEntryAttributes", nullptr, VIM_E_BAD_HANDLE);
    if (entry == nullptr || (attributeCount > 0 && attributes == nullptr)) {
        return vim::Finish("VIMGetABEntryAttributes", nullptr, VIM_E_BAD_ARGUMENT);
    }
    const std::uint64_t number = vim::KeyNumber(*entry);
    if (number == 0 || number > open->entries.size()) {
        return vim::Finish("VIMGetABEntryAttributes", nullptr, VIM_E_NOT_FOUND);
    }
    return vim::Finish("VIMGetABEntryAttributes", nullptr,
                       FillEntry(attributes, attributeCount, open->entries[number - 1]));
}

extern "C" VIMSTATUS VIMEnumerateAddressBookEntries(VIMADDRESSBOOK book, const VimKey* /*parent*/, ULONG /*flags*/,
                                                    VimKey* position, SHORT skip, WORD attributeCount,
                                                    VimAttribute* attributes, WORD* count, ULONG order,
                                                    ULONG /*reserved*/, BOOL* more) {
    vim::AddressBook* open = vim::Books().Find(book);
    if (open == nullptr) return vim::Finish("VIMEnumerateAddressBookEntries", nullptr, VIM_E_BAD_HANDLE);
    return vim::Finish("VIMEnumerateAddressBookEntries", nullptr,
                       EnumerateEntries(*open, position, skip, attributeCount, attributes, count, order, more));
}

static_assert(std::is_same_v<decltype(&VIMOpenAddressBook), LPVIMOPENADDRESSBOOK>);
static_assert(std::is_same_v<decltype(&VIMCloseAddressBook), LPVIMCLOSEADDRESSBOOK>);
static_assert(std::is_same_v<decltype(&VIMMatchAddressBook), LPVIMMATCHADDRESSBOOK>);
static_assert(std::is_same_v<decltype(&VIMGetABEntryAttributes), LPVIMGETABENTRYATTRIBUTES>);
static_assert(std::is_same_v<decltype(&VIMEnumerateAddressBookEntries), LPVIMENUMERATEADDRESSBOOKENTRIES>);
