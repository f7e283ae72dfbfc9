// Delivery: one copy per recipient mailbox, staged whole, then renamed in under the lock, where
// the staged files that killed deliveries left behind are removed.
#include <map>

#include "file_io.h"
#include "mail/date_stamp.h"
#include "mail/post_office.h"
#include "mail/trace.h"
#include "message_file.h"
#include "staged_file.h"
#include "win/layer.h"

namespace mail {
namespace {

std::string FormatId(unsigned long long number) {
    std::string digits = std::to_string(number);
    return std::string(kMessageIdLength - std::min(digits.size(), kMessageIdLength), '0') + digits;
}

// The copy one recipient gets: BCC recipients other than the owner are left out.
Message CopyFor(const Message& stamped, const User& owner) {
    Message copy = stamped;
    std::erase_if(copy.recipients, [&](const Recipient& r) {
        return r.recipientClass == kBcc && r.address != owner.mailbox;
    });
    return copy;
}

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
    std::map<std::string, StagedFile> staged;
    for (const auto& [mailbox, owner] : owners) {
        if (!staged.try_emplace(mailbox, Path("tmp"), FormatMessageFile(CopyFor(stamped, owner))).first->second.ok())
            return Status::failed;  // the copies staged so far go with the map
    }

    LockedCounter lock(Path("post.lock"));
    auto last = lock.held() ? lock.Read() : std::nullopt;
    if (!last) return lock.held() ? Status::damaged : Status::failed;
    RemoveLeftoverStagedFiles(Path("tmp"));
    std::string newId = FormatId(*last + 1);
    if (!lock.Write(*last + 1)) return Status::failed;
    Status result = Status::ok;
    for (auto& [mailbox, file] : staged) {
        // An id is never given twice; a file already there is not replaced.
        if (file.MoveTo(MessagePath(owners.at(mailbox), newId), false)) {
            Trace("delivery", newId + " from " + from.mailbox + " to " + mailbox);
        } else {
            result = Status::failed;
        }
    }
    if (id != nullptr) *id = newId;
    return result;
}

}  // namespace mail
