// A user's mailbox, a Maildir: listing, reading, rewriting and deleting message copies, and
// taking in the files other programs put there.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>

#include "file_io.h"
#include "mail/post_office.h"
#include "mail/trace.h"
#include "maildir.h"
#include "message_file.h"
#include "message_ids.h"
#include "staged_file.h"

namespace mail {

bool IsMessageId(std::string_view text) {
    return text.size() == kMessageIdLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string PostOffice::MailboxPath(const User& owner) const { return Path("mailboxes") + "/" + owner.mailbox; }

std::string PostOffice::TakeIn(const std::string& path) const {
    auto text = ReadWholeFile(path);
    Message message;
    if (!text || !ParseMessageFile(*text, message)) {
        Trace("mailbox", "skipped " + path + ": not a message that can be read");
        return {};
    }
    LockedCounter lock(Path("post.lock"));
    std::string id;
    if (TakeId(lock, id) != Status::ok) return {};
    const std::string target = MaildirNameFor(path, id);
    return ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0 ? id : std::string{};
}

std::vector<std::string> PostOffice::MessageIds(const User& owner) const {
    std::vector<std::string> ids;
    for (const MaildirFile& file : MaildirFiles(MailboxPath(owner))) {
        std::string id = file.id.empty() ? TakeIn(file.path) : file.id;
        if (!id.empty()) ids.push_back(std::move(id));
    }
    std::sort(ids.begin(), ids.end());  // fixed width: text order is number order
    return ids;
}

Status PostOffice::Read(const User& owner, std::string_view id, Message& message) const {
    auto file = FindMaildirFile(MailboxPath(owner), id);
    if (!file) return Status::notFound;
    auto text = ReadWholeFile(file->path);
    if (!text) return errno == ENOENT ? Status::notFound : Status::failed;
    if (!ParseMessageFile(*text, message)) return Status::damaged;
    if (!file->seen) message.flags |= kUnread;
    return Status::ok;
}

Status PostOffice::Replace(const User& owner, std::string_view id, const Message& message) {
    auto file = FindMaildirFile(MailboxPath(owner), id);
    if (!file) return Status::notFound;
    const std::string target = MaildirTarget(MailboxPath(owner), id, (message.flags & kUnread) != 0, file->path);
    Message current;
    Message wanted = message;
    wanted.flags &= ~kUnread;
    if (Read(owner, id, current) == Status::ok && (current.flags &= ~kUnread, current == wanted)) {
        // Only read or unread changes: Maildir keeps that in the name.
        return target == file->path || std::rename(file->path.c_str(), target.c_str()) == 0 ? Status::ok
                                                                                           : Status::failed;
    }
    StagedFile staged(Path("tmp"), FormatMessageFile(message, id));
    if (!staged.ok() || !staged.MoveTo(target, true)) return Status::failed;
    if (target != file->path) ::unlink(file->path.c_str());
    return Status::ok;
}

Status PostOffice::Delete(const User& owner, std::string_view id) {
    auto file = FindMaildirFile(MailboxPath(owner), id);
    if (!file) return Status::notFound;
    if (::unlink(file->path.c_str()) == 0) return Status::ok;
    return errno == ENOENT ? Status::notFound : Status::failed;
}

}  // namespace mail
