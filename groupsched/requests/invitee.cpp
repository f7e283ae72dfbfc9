#include "groupsched/requests/invitee.h"

#include <cstring>

#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/records/wg_request.h"

namespace {

void Clear(SInvitee& invitee) { std::memset(static_cast<void*>(&invitee), 0, sizeof invitee); }

}  // namespace

SInvitee::SInvitee(const char* inviteeName, SHORT workgroupIndex, SHORT attend, LONG recordNumber) {
    Clear(*this);
    kind = kInviteeMember;
    SetField(name, inviteeName);
    attendance = attend;
    member.workgroupIndex = workgroupIndex;
    member.recordNumber = recordNumber;
}

SInvitee::SInvitee(const char* inviteeName, const char* address, SHORT mailService, const char* statement) {
    Clear(*this);
    kind = kInviteeRemote;
    SetField(name, inviteeName);
    attendance = kAttendanceMandatory;
    SetField(remote.address, address);
    remote.mailService = mailService;
    SetField(remote.statement, statement);
}

SInvitee::SInvitee(SHORT inviteeKind, const char* inviteeName, SHORT workgroupIndex, const char* address) {
    Clear(*this);
    kind = inviteeKind;
    SetField(name, inviteeName);
    attendance = kAttendanceMandatory;
    if (IsMember()) {
        member.workgroupIndex = workgroupIndex;
    } else {
        SetField(remote.address, address);
    }
}
