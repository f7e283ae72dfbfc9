#include "mapi_message_record.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "mail/name_resolution.h"
#include "mapi_attachment_files.h"
#include "mapi_buffers.h"
#include "win/paths.h"

namespace mapi {
namespace {

std::optional<std::string> OptionalText(LPCSTR text) {
    return text != nullptr ? std::optional<std::string>(text) : std::nullopt;
}

MapiRecipDesc Entry(TextStore& texts, const mail::Recipient& person) {
    return {0, person.recipientClass, texts.Keep(person.name), texts.Keep(person.address), 0, nullptr};
}

void RemoveCopies(const std::vector<MapiFileDesc>& files) {
    for (const MapiFileDesc& file : files) std::remove(file.lpszPathName);
}

ULONG CopyFiles(const mail::Message& message, const mail::User& reader, MessageBuffer& buffer) {
    std::string dir = AttachmentDirectory(reader);
    if (dir.empty()) return MAPI_E_ATTACHMENT_WRITE_FAILURE;
    for (const mail::Attachment& attachment : message.attachments) {
        std::string path = WriteAttachmentCopy(dir, attachment);
        if (path.empty()) {
            RemoveCopies(buffer.files);
            return MAPI_E_ATTACHMENT_WRITE_FAILURE;
        }
        buffer.files.push_back({0, attachment.flags, attachment.position, buffer.texts.Keep(path),
                                buffer.texts.KeepOptional(attachment.shownName), nullptr});
    }
    return SUCCESS_SUCCESS;
}

ULONG Recipient(const MapiRecipDesc& entry, const mail::PostOffice& office, mail::Recipient& recipient) {
    if (entry.ulRecipClass < MAPI_TO || entry.ulRecipClass > MAPI_BCC) return MAPI_E_BAD_RECIPTYPE;
    std::optional<mail::User> user;
    if (entry.lpszAddress != nullptr && entry.lpszAddress[0] != '\0') {
        user = office.FindUser(entry.lpszAddress);
    } else if (entry.lpszName != nullptr) {
        std::vector<mail::User> found = mail::ResolveName(office.Users().value_or(std::vector<mail::User>{}),
                                                          entry.lpszName);
        if (found.size() > 1) return MAPI_E_AMBIGUOUS_RECIPIENT;
        if (found.size() == 1) user = found.front();
    }
    if (!user) return MAPI_E_UNKNOWN_RECIPIENT;
    recipient = {entry.ulRecipClass, user->displayName, user->mailbox};
    return SUCCESS_SUCCESS;
}

ULONG AttachmentFrom(const MapiFileDesc& file, mail::Attachment& attachment) {
    if (file.lpszPathName == nullptr) return MAPI_E_ATTACHMENT_NOT_FOUND;
    std::string path = layer::MapPath(file.lpszPathName);
    std::ifstream in(path, std::ios::binary);
    if (!in) return MAPI_E_ATTACHMENT_NOT_FOUND;
    attachment.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return MAPI_E_ATTACHMENT_OPEN_FAILURE;
    attachment.position = file.nPosition;
    attachment.flags = file.flFlags;
    attachment.shownName = file.lpszFileName != nullptr && file.lpszFileName[0] != '\0'
                               ? std::string(file.lpszFileName)
                               : path.substr(path.rfind('/') + 1);
    return SUCCESS_SUCCESS;
}

}  // namespace

ULONG HandOutMessage(const mail::Message& message, RecordParts parts, const mail::User& reader,
                     lpMapiMessage* record) {
    auto buffer = std::make_unique<MessageBuffer>();
    MapiMessage& out = buffer->message;
    TextStore& texts = buffer->texts;
    out.lpszSubject = texts.KeepOptional(message.subject);
    out.lpszMessageType = texts.KeepOptional(message.messageClass);
    out.lpszDateReceived = texts.Keep(message.dateReceived);
    out.flFlags = message.flags;
    if (message.originator) {
        buffer->originator = Entry(texts, *message.originator);
        out.lpOriginator = &buffer->originator;
    }
    if (parts == RecordParts::envelope) {
        out.nFileCount = static_cast<ULONG>(message.attachments.size());
    } else {
        out.lpszNoteText = texts.KeepOptional(message.note);
        for (const mail::Recipient& recipient : message.recipients) {
            buffer->recipients.push_back(Entry(texts, recipient));
        }
        out.nRecipCount = static_cast<ULONG>(buffer->recipients.size());
        out.lpRecips = buffer->recipients.empty() ? nullptr : buffer->recipients.data();
        if (parts == RecordParts::whole) {
            if (ULONG result = CopyFiles(message, reader, *buffer); result != SUCCESS_SUCCESS) return result;
            out.nFileCount = static_cast<ULONG>(buffer->files.size());
            out.lpFiles = buffer->files.empty() ? nullptr : buffer->files.data();
        }
    }
    void* address = &buffer->message;
    *record = static_cast<lpMapiMessage>(HandOut(std::move(buffer), address));
    return SUCCESS_SUCCESS;
}

ULONG MessageFromRecord(const MapiMessage& record, const mail::PostOffice& office, mail::Message& message) {
    message = mail::Message{};
    message.subject = OptionalText(record.lpszSubject);
    message.note = OptionalText(record.lpszNoteText);
    message.messageClass = OptionalText(record.lpszMessageType);
    message.flags = record.flFlags;
    if (record.nRecipCount > 0 && record.lpRecips == nullptr) return MAPI_E_INVALID_RECIPS;
    for (ULONG i = 0; i < record.nRecipCount; ++i) {
        mail::Recipient recipient;
        if (ULONG result = Recipient(record.lpRecips[i], office, recipient); result != SUCCESS_SUCCESS) {
            return result;
        }
        message.recipients.push_back(recipient);
    }
    if (record.nFileCount > 0 && record.lpFiles == nullptr) return MAPI_E_ATTACHMENT_NOT_FOUND;
    for (ULONG i = 0; i < record.nFileCount; ++i) {
        mail::Attachment attachment;
        if (ULONG result = AttachmentFrom(record.lpFiles[i], attachment); result != SUCCESS_SUCCESS) return result;
        message.attachments.push_back(std::move(attachment));
    }
    return SUCCESS_SUCCESS;
}

}  // namespace mapi
