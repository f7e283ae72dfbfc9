// A post office in a local directory: users with salted password hashes, the address list they
// make, and a mailbox per user holding message files.
//
// Layout of the directory:
//   users                one line per user: mailbox, display name and password hash, tab-separated
//   post.lock            locked while ids are taken or users are added; holds the last id given
//   tmp/                 files being written (mode 0700), renamed into place when complete
//   mailboxes/           the mailboxes (mode 0700)
//   mailboxes/<name>/    one mailbox per user: a Maildir (tmp/, new/, cur/, mode 0700) of RFC 5322
//                        messages, so any Maildir reader shows it; see maildir.h, message_file.h
//   meetings/<name>/     the user's meeting store (mode 0700): "<id>.meeting", one appointment a
//                        file, in the message file form with only the meeting's headers
//
// Message ids are 12 decimal digits, increasing in the order messages arrive anywhere in the
// post office; a message's copies in several mailboxes share its id, kept in a header of the
// copy and in its file name. A file another program puts into a mailbox's new/ or cur/ gets the
// next id (by a rename) when the mailbox is listed; one that cannot be read as a message is
// skipped with a trace line. Several processes may
// deliver at once: a copy is written whole to tmp/ first, and the ids are taken and the copies
// renamed in under the lock, so a mailbox never shows a partial message and id order is arrival
// order. A writer holds a lock on his file in tmp/ while he writes it; the files there that no
// writer holds (left by a delivery that was killed) are removed at the next delivery.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mail/message.h"

namespace mail {

enum class Status {
    ok,
    notFound,  // no such user, recipient or message
    refused,   // input the post office does not take (a bad name, a duplicate user)
    damaged,   // a file of the post office cannot be read as what it should hold
    failed,    // the file system refused
};
const char* StatusName(Status status);

struct User {
    std::string mailbox;      // the address, lower case
    std::string displayName;
    friend bool operator==(const User&, const User&) = default;
};

// Ids: 12 decimal digits.
constexpr std::size_t kMessageIdLength = 12;
bool IsMessageId(std::string_view text);

class PostOffice {
public:
    explicit PostOffice(std::string directory);
    const std::string& directory() const { return directory_; }

    // Users. A mailbox name is 1 to 32 of a-z, 0-9, '.', '_', '-' (taken without regard to case,
    // kept in lower case, not starting with '.'); a display name is 1 to 64 characters without
    // tab, CR, LF. Makes the post office's directories when they are missing.
    Status AddUser(std::string_view mailbox, std::string_view displayName, std::string_view password);
    // Every user in the order they were added; nullopt when the users file is missing or damaged.
    std::optional<std::vector<User>> Users() const;
    // The user whose mailbox name or display name equals name without regard to case, when the
    // password is theirs.
    std::optional<User> CheckLogon(std::string_view name, std::string_view password) const;
    // The user whose mailbox name is address, without regard to case.
    std::optional<User> FindUser(std::string_view address) const;

    // Delivers a copy to every recipient's mailbox. The copy carries the originator (from), the
    // date received (now, local time, on the layer's clock), the flags asked for with unread set
    // and sent cleared, the To and CC recipients, and of the BCC recipients only the owner of the
    // copy. notFound when a recipient's address names no user (nothing is delivered then);
    // refused when there is no recipient. *id receives the message's id.
    Status Deliver(const User& from, const Message& outgoing, std::string* id);

    // The user's message ids in arrival order; unread is the Maildir's own flag.
    std::vector<std::string> MessageIds(const User& owner) const;
    Status Read(const User& owner, std::string_view id, Message& message) const;
    // Writes the copy anew under the same id (flags, a saved draft).
    Status Replace(const User& owner, std::string_view id, const Message& message);
    Status Delete(const User& owner, std::string_view id);

    // Saves the appointment into the owner's meeting store under a new id (from the message ids'
    // counter), which *id receives and the stored meeting carries; refused for a meeting that is
    // not valid (IsValidMeeting).
    Status SaveMeeting(const User& owner, const Meeting& meeting, std::string* id);
    Status ReadMeeting(const User& owner, std::string_view id, Meeting& meeting) const;

    // A post office whose mailboxes hold copies in the former file form (a file per copy named by
    // its id, in the mailbox directory itself) is not served until it is converted.
    bool HoldsLegacyMail() const;
    // Turns every such copy into a message of its owner's Maildir under its own id, unread as it
    // was; *converted counts them. A copy that cannot be read is left where it is (damaged).
    Status ConvertLegacyMail(std::size_t* converted);

private:
    std::string Path(std::string_view name) const;
    std::string MailboxPath(const User& owner) const;
    std::string MeetingStorePath(const User& owner) const;
    // Gives a file another program put into a mailbox the next id; empty when it is
    // skipped.
    std::string TakeIn(const std::string& path) const;

    std::string directory_;
};

}  // namespace mail
