// Delivery: one copy per recipient mailbox, staged whole, then renamed in under the lock.
#include <fcntl.h>

#include <cstdio>
#include <map>

#include "file_io.h"
#include "mail/date_stamp.h"
#include "mail/post_office.h"
#include "mail/trace.h"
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

void RemoveStaged(const std::map<std::string, std::string>& staged) {
    for (const auto& [mailbox, path] : staged) {
        if (!path.empty()) std::remove(path.c_str());
    }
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
    std::map<std::string, std::string> staged;
    for (const auto& [mailbox, owner] : owners) {
        Status status = WriteStaged(CopyFor(stamped, owner), &staged[mailbox]);
        if (status != Status::ok) {
            RemoveStaged(staged);
            return status;
        }
    }

    LockedCounter lock(Path("post.lock"));
    auto last = lock.held() ? lock.Read() : std::nullopt;
    if (!last) {
        RemoveStaged(staged);
        return lock.held() ? Status::damaged : Status::failed;
    }
    std::string newId = FormatId(*last + 1);
    if (!lock.Write(*last + 1)) {
        RemoveStaged(staged);
        return Status::failed;
    }
    Status result = Status::ok;
    for (auto& [mailbox, path] : staged) {
        // An id is never given twice; a file already there is not replaced.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, MessagePath(owners.at(mailbox), newId).c_str(),
                        RENAME_NOREPLACE) == 0) {
            Trace("delivery", newId + " from " + from.mailbox + " to " + mailbox);
            path.clear();
        } else {
            result = Status::failed;
        }
    }
    RemoveStaged(staged);
    if (id != nullptr) *id = newId;
    return result;
}

}  // namespace mail
