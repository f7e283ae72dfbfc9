// Converting the mailboxes of the former file form into Maildirs, under the post office's lock so
// that no delivery runs meanwhile.
#include <unistd.h>

#include <filesystem>

#include "file_io.h"
#include "legacy_message_file.h"
#include "mail/post_office.h"
#include "mail/trace.h"
#include "maildir.h"
#include "message_file.h"
#include "staged_file.h"

namespace mail {
namespace {

// The former copies: files named by an id directly in a mailbox directory.
std::vector<std::filesystem::path> LegacyCopies(const std::string& mailboxes) {
    std::vector<std::filesystem::path> copies;
    std::error_code error;
    for (const auto& mailbox : std::filesystem::directory_iterator(mailboxes, error)) {
        if (!mailbox.is_directory(error)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(mailbox.path(), error)) {
            if (entry.is_regular_file(error) && IsMessageId(entry.path().filename().string()))
                copies.push_back(entry.path());
        }
    }
    return copies;
}

}  // namespace

bool PostOffice::HoldsLegacyMail() const { return !LegacyCopies(Path("mailboxes")).empty(); }

Status PostOffice::ConvertLegacyMail(std::size_t* converted) {
    if (converted != nullptr) *converted = 0;
    LockedCounter lock(Path("post.lock"));
    if (!lock.held()) return Status::failed;
    Status result = Status::ok;
    for (const std::filesystem::path& copy : LegacyCopies(Path("mailboxes"))) {
        const std::string id = copy.filename().string();
        const std::string maildir = copy.parent_path().string();
        auto text = ReadWholeFile(copy.string());
        Message message;
        if (!text || !ParseLegacyMessageFile(*text, message)) {
            Trace("mailbox", "not converted " + copy.string() + ": not a message that can be read");
            result = Status::damaged;
            continue;
        }
        StagedFile staged(Path("tmp"), FormatMessageFile(message, id));
        if (!MakeMaildir(maildir) || !staged.ok() ||
            !staged.MoveTo(MaildirTarget(maildir, id, (message.flags & kUnread) != 0), false) ||
            ::unlink(copy.c_str()) != 0) {
            result = Status::failed;
            continue;
        }
        if (converted != nullptr) ++*converted;
    }
    return result;
}

}  // namespace mail
