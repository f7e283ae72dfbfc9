// Writing a message and sending it: the originator comes from the session, recipients are found
// by name, and a part that cannot be taken is refused when it is set.
#include <cstring>
#include <fstream>
#include <iterator>
#include <type_traits>

#include "mail/name_resolution.h"
#include "vim_message_parts.h"
#include "vim_objects.h"
#include "vim_values.h"
#include "win/paths.h"

namespace {

// The outgoing message of the handle, with its session; null when there is none.
vim::Session* Outgoing(VIMMESSAGE message, vim::OpenMessage** open) {
    vim::Session* session = vim::SessionOfMessage(message, open);
    return session != nullptr && (*open)->outgoing ? session : nullptr;
}

VIMSTATUS SetHeader(mail::Message& message, ULONG code, ULONG size, LPCVOID value) {
    if (value == nullptr && size > 0) return VIM_E_BAD_ARGUMENT;
    switch (code) {
        case VIM_ATTR_SUBJECT:
            message.subject = vim::FieldText(static_cast<const char*>(value), size);
            return VIM_SUCCESS;
        case VIM_ATTR_RECEIPT: {
            WORD wanted = 0;
            if (size != sizeof wanted) return VIM_E_BAD_ARGUMENT;
            std::memcpy(&wanted, value, sizeof wanted);
            message.flags = wanted != 0 ? message.flags | mail::kReceiptRequested
                                        : message.flags & ~mail::kReceiptRequested;
            return VIM_SUCCESS;
        }
        default: return VIM_E_NOT_SUPPORTED;
    }
}

// The bytes of the buffer: its memory, or the file it names.
std::optional<std::string> BufferData(const VimBuffer& buffer) {
    if (buffer.memory != nullptr) return std::string(static_cast<const char*>(buffer.memory), buffer.size);
    if (buffer.fileName == nullptr) return std::nullopt;
    std::ifstream in(layer::MapPath(buffer.fileName), std::ios::binary);
    if (!in) return std::nullopt;
    std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return data;
}

VIMSTATUS SetItem(mail::Message& message, ULONG itemClass, LPCSTR type, ULONG format, LPCSTR name,
                  const VimBuffer* buffer) {
    if (buffer == nullptr || format != VIM_FORMAT_NATIVE) return VIM_E_BAD_ARGUMENT;
    if (itemClass == VIM_NOTE) {
        if (type == nullptr || std::strcmp(type, VIM_TEXT) != 0 || buffer->memory == nullptr) {
            return buffer->memory == nullptr ? VIM_E_BAD_ARGUMENT : VIM_E_NOT_SUPPORTED;
        }
        message.note = std::string(static_cast<const char*>(buffer->memory), buffer->size);
        return VIM_SUCCESS;
    }
    if (itemClass != VIM_FILE) return VIM_E_NOT_SUPPORTED;
    auto data = BufferData(*buffer);
    if (!data) return VIM_E_FILE;
    mail::Attachment attachment;
    attachment.data = std::move(*data);
    if (name != nullptr && name[0] != '\0') {
        attachment.shownName = name;
    } else if (buffer->fileName != nullptr) {
        const std::string path = layer::MapPath(buffer->fileName);
        attachment.shownName = path.substr(path.rfind('/') + 1);
    }
    message.attachments.push_back(std::move(attachment));
    return VIM_SUCCESS;
}

VIMSTATUS SetRecipient(const vim::Session& session, mail::Message& message, ULONG recipientClass,
                       const VimAddress* recipient) {
    auto mailClass = vim::MailClassOf(recipientClass);
    if (!mailClass || recipient == nullptr ||
        (recipient->entityType != VIM_ENTITY_ENTRY && recipient->entityType != VIM_ENTITY_NAME)) {
        return VIM_E_BAD_ARGUMENT;
    }
    auto users = session.office.Users();
    if (!users) return VIM_E_FAILURE;
    const std::vector<mail::User> found =
        mail::ResolveName(*users, vim::FieldText(recipient->name, sizeof recipient->name));
    if (found.empty()) return VIM_E_UNKNOWN_NAME;
    if (found.size() > 1) return VIM_E_AMBIGUOUS_NAME;
    message.recipients.push_back({*mailClass, found.front().displayName, found.front().mailbox});
    return VIM_SUCCESS;
}

VIMSTATUS SendFailure(mail::Status status) {
    switch (status) {
        case mail::Status::notFound: return VIM_E_UNKNOWN_NAME;
        case mail::Status::refused: return VIM_E_NO_RECIPIENTS;
        default: return VIM_E_FAILURE;
    }
}

}  // namespace

extern "C" VIMSTATUS VIMCreateMessage(VIMSESSION session, LPCSTR type, VIMMESSAGE* message) {
    vim::Session* open = vim::Sessions().Find(session);
    if (open == nullptr) return vim::Finish("VIMCreateMessage", nullptr, VIM_E_BAD_HANDLE);
    if (message == nullptr) return vim::Finish("VIMCreateMessage", open, VIM_E_BAD_ARGUMENT);
    *message = 0;
    if (type == nullptr || std::strcmp(type, VIM_MAIL) != 0) {
        return vim::Finish("VIMCreateMessage", open, VIM_E_NOT_SUPPORTED);
    }
    *message = vim::Messages().Open({session, {}, true});
    return vim::Finish("VIMCreateMessage", open, VIM_SUCCESS);
}

extern "C" VIMSTATUS VIMSetMessageHeader(VIMMESSAGE message, ULONG code, ULONG size, LPCVOID value) {
    vim::OpenMessage* open = nullptr;
    vim::Session* session = Outgoing(message, &open);
    if (session == nullptr) return vim::Finish("VIMSetMessageHeader", nullptr, VIM_E_BAD_HANDLE);
    return vim::Finish("VIMSetMessageHeader", session, SetHeader(open->message, code, size, value));
}

extern "C" VIMSTATUS VIMSetMessageItem(VIMMESSAGE message, ULONG itemClass, LPCSTR type, ULONG format, LPCSTR name,
                                       const VimBuffer* buffer) {
    vim::OpenMessage* open = nullptr;
    vim::Session* session = Outgoing(message, &open);
    if (session == nullptr) return vim::Finish("VIMSetMessageItem", nullptr, VIM_E_BAD_HANDLE);
    return vim::Finish("VIMSetMessageItem", session, SetItem(open->message, itemClass, type, format, name, buffer));
}

extern "C" VIMSTATUS VIMSetMessageRecipient(VIMMESSAGE message, ULONG recipientClass, const VimAddress* recipient) {
    vim::OpenMessage* open = nullptr;
    vim::Session* session = Outgoing(message, &open);
    if (session == nullptr) return vim::Finish("VIMSetMessageRecipient", nullptr, VIM_E_BAD_HANDLE);
    return vim::Finish("VIMSetMessageRecipient", session,
                       SetRecipient(*session, open->message, recipientClass, recipient));
}

extern "C" VIMSTATUS VIMSendMessage(VIMMESSAGE message, LPCVOID /*callbackData*/, ULONG /*flags*/) {
    vim::OpenMessage* open = nullptr;
    vim::Session* session = Outgoing(message, &open);
    if (session == nullptr) return vim::Finish("VIMSendMessage", nullptr, VIM_E_BAD_HANDLE);
    if (open->message.recipients.empty()) return vim::Finish("VIMSendMessage", session, VIM_E_NO_RECIPIENTS);
    mail::Status status = session->office.Deliver(session->user, open->message, nullptr);
    if (status != mail::Status::ok) return vim::Finish("VIMSendMessage", session, SendFailure(status));
    vim::Messages().Close(message);
    return vim::Finish("VIMSendMessage", session, VIM_SUCCESS);
}

static_assert(std::is_same_v<decltype(&VIMCreateMessage), LPVIMCREATEMESSAGE>);
static_assert(std::is_same_v<decltype(&VIMSetMessageHeader), LPVIMSETMESSAGEHEADER>);
static_assert(std::is_same_v<decltype(&VIMSetMessageItem), LPVIMSETMESSAGEITEM>);
static_assert(std::is_same_v<decltype(&VIMSetMessageRecipient), LPVIMSETMESSAGERECIPIENT>);
static_assert(std::is_same_v<decltype(&VIMSendMessage), LPVIMSENDMESSAGE>);
