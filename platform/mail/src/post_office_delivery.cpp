// Delivery: one copy per recipient mailbox, staged whole, then given its id and renamed into the
// mailbox's new/ under the lock, where the staged files that killed deliveries left behind are
// removed.
#include <map>

#include "file_io.h"
#include "mail/date_stamp.h"
#include "mail/post_office.h"
#include "mail/trace.h"
#include "maildir.h"
#include "message_file.h"
#include "message_ids.h"
#include "staged_file.h"
#include "win/layer.h"

namespace mail {
namespace {

// The copy one recipient gets: BCC recipients other than the owner are left out.
Message CopyFor(const Message& stamped, const User& owner) {
    Message copy = stamped;
    std::erase_if(copy.recipients, [&](const Recipient& r) {
        return r.recipientClass == kBcc && r.address != owner.mailbox;
    });
    return copy;
}

// A staged copy and where its id's digits stand.
struct StagedCopy {
    StagedCopy(const std::string& dir, const std::string& text) : file(dir, text), idOffset(IdOffset(text)) {}
    StagedFile file;
    std::size_t idOffset;
};

}  // namespace

Status PostOffice::Deliver(const User& from, const Message& outgoing, std::string* id) {
    if (outgoing.recipients.empty()) return Status::refused;
    Message stamped = outgoing;
    stamped.originator = Recipient{kOriginator, from.displayName, from.mailbox};
    stamped.dateReceived = DateStamp(layer::NowMs());
    stamped.flags = (outgoing.flags & ~(kUnread | kSent)) | kUnread;

    // Recipients by address; each mailbox gets one copy however often it is named.
    std::map<std::string, User> owners;
    for (Recipient& recipient : stamped.recipients) {
        auto user = FindUser(recipient.address);
        if (!user) return Status::notFound;
        recipient.address = user->mailbox;
        owners.emplace(user->mailbox, *user);
    }
    // Staged with a stand-in id of the same width, written over once the id is taken.
    std::map<std::string, StagedCopy> staged;
    for (const auto& [mailbox, owner] : owners) {
        auto& copy = staged.try_emplace(mailbox, Path("tmp"), FormatMessageFile(CopyFor(stamped, owner), FormatId(0)))
                         .first->second;
        if (!copy.file.ok() || copy.idOffset == std::string::npos)
            return Status::failed;  // the copies staged so far go with the map
    }

    LockedCounter lock(Path("post.lock"));
    std::string newId;
    if (lock.held()) RemoveLeftoverStagedFiles(Path("tmp"));
    if (Status taken = TakeId(lock, newId); taken != Status::ok) return taken;
    Status result = Status::ok;
    for (auto& [mailbox, copy] : staged) {
        // An id is never given twice; a file already there is not replaced.
        if (copy.file.Overwrite(copy.idOffset, newId) &&
            copy.file.MoveTo(MaildirTarget(MailboxPath(owners.at(mailbox)), newId, true), false)) {
            Trace("delivery", newId + " from " + from.mailbox + " to " + mailbox);
        } else {
            result = Status::failed;
        }
    }
    if (id != nullptr) *id = newId;
    return result;
}

}  // namespace mail
