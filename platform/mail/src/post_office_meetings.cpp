// The users' meeting stores: the appointments the meeting library saves for each user, one file
// per appointment under its own id, in the message file form with only the meeting's headers.
#include <cerrno>

#include "file_io.h"
#include "mail/post_office.h"
#include "mail/trace.h"
#include "message_file.h"
#include "message_ids.h"
#include "staged_file.h"

namespace mail {

std::string PostOffice::MeetingStorePath(const User& owner) const { return Path("meetings") + "/" + owner.mailbox; }

Status PostOffice::SaveMeeting(const User& owner, const Meeting& meeting, std::string* id) {
    if (!IsValidMeeting(meeting)) return Status::refused;
    if (!MakePrivateDirectory(Path("meetings")) || !MakePrivateDirectory(MeetingStorePath(owner))) {
        return Status::failed;
    }
    Message stored;
    stored.originator = Recipient{kOriginator, owner.displayName, owner.mailbox};
    stored.meeting = meeting;
    LockedCounter lock(Path("post.lock"));
    std::string newId;
    if (Status taken = TakeId(lock, newId); taken != Status::ok) return taken;
    stored.meeting->id = newId;
    StagedFile staged(Path("tmp"), FormatMessageFile(stored, newId));
    if (!staged.ok() || !staged.MoveTo(MeetingStorePath(owner) + "/" + newId + ".meeting", false)) {
        return Status::failed;
    }
    Trace("meeting", "saved " + newId + " for " + owner.mailbox);
    if (id != nullptr) *id = newId;
    return Status::ok;
}

Status PostOffice::ReadMeeting(const User& owner, std::string_view id, Meeting& meeting) const {
    if (!IsMessageId(id)) return Status::notFound;
    auto text = ReadWholeFile(MeetingStorePath(owner) + "/" + std::string(id) + ".meeting");
    if (!text) return errno == ENOENT ? Status::notFound : Status::failed;
    Message stored;
    if (!ParseMessageFile(*text, stored) || !stored.meeting) return Status::damaged;
    meeting = *stored.meeting;
    return Status::ok;
}

}  // namespace mail
