// A user's mailbox: listing, reading, rewriting and deleting message copies.
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "file_io.h"
#include "mail/post_office.h"
#include "message_file.h"
#include "staged_file.h"

namespace mail {

bool IsMessageId(std::string_view text) {
    return text.size() == kMessageIdLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string PostOffice::MailboxPath(const User& owner) const { return Path("mailboxes") + "/" + owner.mailbox; }

std::string PostOffice::MessagePath(const User& owner, std::string_view id) const {
    return MailboxPath(owner) + "/" + std::string(id);
}

std::vector<std::string> PostOffice::MessageIds(const User& owner) const {
    std::vector<std::string> ids;
    DIR* dir = ::opendir(MailboxPath(owner).c_str());
    if (dir == nullptr) return ids;
    while (const dirent* entry = ::readdir(dir)) {
        if (IsMessageId(entry->d_name)) ids.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    std::sort(ids.begin(), ids.end());  // fixed width: text order is number order
    return ids;
}

Status PostOffice::Read(const User& owner, std::string_view id, Message& message) const {
    if (!IsMessageId(id)) return Status::notFound;
    auto text = ReadWholeFile(MessagePath(owner, id));
    if (!text) return errno == ENOENT ? Status::notFound : Status::failed;
    return ParseMessageFile(*text, message) ? Status::ok : Status::damaged;
}

Status PostOffice::Replace(const User& owner, std::string_view id, const Message& message) {
    if (!IsMessageId(id)) return Status::notFound;
    std::string target = MessagePath(owner, id);
    if (::access(target.c_str(), F_OK) != 0) return Status::notFound;
    StagedFile staged(Path("tmp"), FormatMessageFile(message));
    return staged.ok() && staged.MoveTo(target, true) ? Status::ok : Status::failed;
}

Status PostOffice::Delete(const User& owner, std::string_view id) {
    if (!IsMessageId(id)) return Status::notFound;
    if (::unlink(MessagePath(owner, id).c_str()) == 0) return Status::ok;
    return errno == ENOENT ? Status::notFound : Status::failed;
}

}  // namespace mail
