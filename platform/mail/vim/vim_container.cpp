// The message container: the session user's mailbox, walked by sequence number.
#include <charconv>
#include <cstring>
#include <string>
#include <type_traits>

#include "mail/post_office.h"
#include "vim_objects.h"
#include "vim_values.h"

namespace {

// One message of the container as the walk sees it.
struct Listed {
    std::uint64_t key;
    std::string id;
    mail::Message message;
};

std::uint64_t KeyOfId(const std::string& id) {
    std::uint64_t number = 0;
    std::from_chars(id.data(), id.data() + id.size(), number);
    return number;
}

// The type a message enumerates as: VIM_MAIL for an ordinary message, else its class.
std::string TypeOf(const mail::Message& message) {
    return mail::IsOrdinaryClass(message.messageClass) ? VIM_MAIL : *message.messageClass;
}

// The messages of the type (every message for none), in sequence order. Copies that vanished or
// cannot be read are passed over.
std::vector<Listed> ListMessages(const vim::Session& session, const std::optional<std::string>& type) {
    std::vector<Listed> listed;
    for (const std::string& id : session.office.MessageIds(session.user)) {
        mail::Message message;
        if (session.office.Read(session.user, id, message) != mail::Status::ok) continue;
        if (type && TypeOf(message) != *type) continue;
        listed.push_back({KeyOfId(id), id, std::move(message)});
    }
    return listed;
}

bool FillMessageAttribute(const VimAttribute& attribute, const Listed& listed) {
    switch (attribute.code) {
        case VIM_ATTR_REFERENCE: {
            VimKey key = vim::KeyOf(listed.key);
            return vim::PutBytes(attribute, &key, sizeof key);
        }
        case VIM_ATTR_UNREAD: return vim::PutWord(attribute, (listed.message.flags & mail::kUnread) != 0 ? 1 : 0);
        case VIM_ATTR_TYPE: return vim::PutText(attribute, TypeOf(listed.message));
        default: return false;
    }
}

VIMSTATUS EnumerateMessages(const vim::Session& session, VimKey* position, SHORT skip, WORD attributeCount,
                            VimAttribute* attributes, WORD* count, ULONG filterCode, LPCVOID filterValue,
                            BOOL* more) {
    if (position == nullptr || count == nullptr || more == nullptr || (attributeCount > 0 && attributes == nullptr)) {
        return VIM_E_BAD_ARGUMENT;
    }
    std::optional<std::string> type;
    if (filterCode == VIM_ATTR_TYPE) {
        if (filterValue == nullptr) return VIM_E_BAD_ARGUMENT;
        type = static_cast<const char*>(filterValue);
    } else if (filterCode != 0) {
        return VIM_E_NOT_SUPPORTED;
    }
    const std::vector<Listed> listed = ListMessages(session, type);
    std::vector<std::uint64_t> keys;
    for (const Listed& l : listed) keys.push_back(l.key);
    auto page = vim::PageOf(keys, vim::KeyNumber(*position), skip, *count);
    if (!page) return VIM_E_BAD_ARGUMENT;
    std::size_t row = 0;
    for (std::size_t index : page->indexes) {
        for (WORD a = 0; a < attributeCount; ++a) {
            if (!FillMessageAttribute(attributes[row * attributeCount + a], listed[index])) return VIM_E_BAD_ARGUMENT;
        }
        ++row;
    }
    if (!page->indexes.empty()) *position = vim::KeyOf(keys[page->indexes.back()]);
    *count = static_cast<WORD>(page->indexes.size());
    *more = page->more ? 1 : 0;
    return VIM_SUCCESS;
}

// The id of the message the reference names; empty when it names none.
std::string IdOf(const vim::Session& session, const VimKey* reference) {
    if (reference == nullptr) return {};
    const std::uint64_t key = vim::KeyNumber(*reference);
    for (const std::string& id : session.office.MessageIds(session.user)) {
        if (KeyOfId(id) == key) return id;
    }
    return {};
}

VIMSTATUS ReadFailure(mail::Status status) {
    return status == mail::Status::notFound ? VIM_E_NOT_FOUND : VIM_E_FAILURE;
}

VIMSTATUS MarkAsRead(vim::Session& session, const VimKey* reference) {
    const std::string id = IdOf(session, reference);
    if (id.empty()) return VIM_E_NOT_FOUND;
    mail::Message message;
    if (mail::Status status = session.office.Read(session.user, id, message); status != mail::Status::ok) {
        return ReadFailure(status);
    }
    if ((message.flags & mail::kUnread) == 0) return VIM_SUCCESS;
    message.flags &= ~mail::kUnread;
    return session.office.Replace(session.user, id, message) == mail::Status::ok ? VIM_SUCCESS : VIM_E_FAILURE;
}

ULONG UnreadCount(const vim::Session& session) {
    ULONG count = 0;
    for (const Listed& listed : ListMessages(session, std::string(VIM_MAIL))) {
        if ((listed.message.flags & mail::kUnread) != 0) ++count;
    }
    return count;
}

}  // namespace

extern "C" VIMSTATUS VIMEnumerateMessages(VIMCONTAINER container, VimKey* position, SHORT skip, WORD attributeCount,
                                          VimAttribute* attributes, WORD* count, ULONG filterCode,
                                          LPCVOID filterValue, ULONG /*flags*/, BOOL* more) {
    vim::Session* session = vim::SessionOfContainer(container);
    if (session == nullptr) return vim::Finish("VIMEnumerateMessages", nullptr, VIM_E_BAD_HANDLE);
    return vim::Finish("VIMEnumerateMessages", session,
                       EnumerateMessages(*session, position, skip, attributeCount, attributes, count, filterCode,
                                         filterValue, more));
}

extern "C" VIMSTATUS VIMOpenMessage(VIMCONTAINER container, const VimKey* reference, ULONG /*flags*/,
                                    VIMMESSAGE* message) {
    vim::Session* session = vim::SessionOfContainer(container);
    if (session == nullptr) return vim::Finish("VIMOpenMessage", nullptr, VIM_E_BAD_HANDLE);
    if (message == nullptr) return vim::Finish("VIMOpenMessage", session, VIM_E_BAD_ARGUMENT);
    *message = 0;
    const std::string id = IdOf(*session, reference);
    if (id.empty()) return vim::Finish("VIMOpenMessage", session, VIM_E_NOT_FOUND);
    vim::OpenMessage open{vim::Containers().Find(container)->session, {}, false};
    if (mail::Status status = session->office.Read(session->user, id, open.message); status != mail::Status::ok) {
        return vim::Finish("VIMOpenMessage", session, ReadFailure(status));
    }
    *message = vim::Messages().Open(std::move(open));
    return vim::Finish("VIMOpenMessage", session, VIM_SUCCESS);
}

extern "C" VIMSTATUS VIMMarkMessageAsRead(VIMCONTAINER container, const VimKey* reference) {
    vim::Session* session = vim::SessionOfContainer(container);
    if (session == nullptr) return vim::Finish("VIMMarkMessageAsRead", nullptr, VIM_E_BAD_HANDLE);
    return vim::Finish("VIMMarkMessageAsRead", session, MarkAsRead(*session, reference));
}

extern "C" VIMSTATUS VIMQueryUnreadMailCount(VIMCONTAINER container, ULONG* count) {
    vim::Session* session = vim::SessionOfContainer(container);
    if (session == nullptr) return vim::Finish("VIMQueryUnreadMailCount", nullptr, VIM_E_BAD_HANDLE);
    if (count == nullptr) return vim::Finish("VIMQueryUnreadMailCount", session, VIM_E_BAD_ARGUMENT);
    *count = UnreadCount(*session);
    return vim::Finish("VIMQueryUnreadMailCount", session, VIM_SUCCESS);
}

extern "C" VIMSTATUS VIMQueryNewMessages(VIMCONTAINER container, BOOL* newMessages) {
    vim::Session* session = vim::SessionOfContainer(container);
    if (session == nullptr) return vim::Finish("VIMQueryNewMessages", nullptr, VIM_E_BAD_HANDLE);
    if (newMessages == nullptr) return vim::Finish("VIMQueryNewMessages", session, VIM_E_BAD_ARGUMENT);
    *newMessages = UnreadCount(*session) > 0 ? 1 : 0;
    return vim::Finish("VIMQueryNewMessages", session, VIM_SUCCESS);
}

extern "C" VIMSTATUS VIMRemoveMessage(VIMCONTAINER container, const VimKey* reference) {
    vim::Session* session = vim::SessionOfContainer(container);
    if (session == nullptr) return vim::Finish("VIMRemoveMessage", nullptr, VIM_E_BAD_HANDLE);
    const std::string id = IdOf(*session, reference);
    if (id.empty()) return vim::Finish("VIMRemoveMessage", session, VIM_E_NOT_FOUND);
    mail::Status status = session->office.Delete(session->user, id);
    return vim::Finish("VIMRemoveMessage", session, status == mail::Status::ok ? VIM_SUCCESS : ReadFailure(status));
}

static_assert(std::is_same_v<decltype(&VIMEnumerateMessages), LPVIMENUMERATEMESSAGES>);
static_assert(std::is_same_v<decltype(&VIMOpenMessage), LPVIMOPENMESSAGE>);
static_assert(std::is_same_v<decltype(&VIMMarkMessageAsRead), LPVIMMARKMESSAGEASREAD>);
static_assert(std::is_same_v<decltype(&VIMQueryUnreadMailCount), LPVIMQUERYUNREADMAILCOUNT>);
static_assert(std::is_same_v<decltype(&VIMQueryNewMessages), LPVIMQUERYNEWMESSAGES>);
static_assert(std::is_same_v<decltype(&VIMRemoveMessage), LPVIMREMOVEMESSAGE>);
