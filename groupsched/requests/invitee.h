// SInvitee, one invitee of a group appointment: a member of a workgroup (user or resource) or a
// remote user reached by mail. After the attendance the entry holds either the member fields or
// the remote fields.
#pragma once

#include "win/windows.h"

constexpr SHORT kInviteeRemote = 0;
constexpr SHORT kInviteeMember = 1;
constexpr int kInviteeNameSize = 32;
constexpr int kInviteeAddressSize = 256;
constexpr int kInviteeStatementSize = 256;

struct SInviteeMemberPart {
    SHORT workgroupIndex;  // n of WORKGROUPNAME#n
    LONG recordNumber;     // the invitee's record in the site request file, 0 when not yet sent
};

struct SInviteeRemotePart {
    char address[kInviteeAddressSize];
    SHORT mailService;  // the service the address was resolved with
    char statement[kInviteeStatementSize];  // appended to the mailed request
};

struct SInvitee {
    SHORT kind;
    char name[kInviteeNameSize];
    SHORT attendance;  // kAttendanceMandatory, or optional
    union {
        SInviteeMemberPart member;
        SInviteeRemotePart remote;
    };

    // A member invitee (kind 1).
    SInvitee(const char* name, SHORT workgroupIndex, SHORT attendance, LONG recordNumber);
    // A remote invitee (kind 0), mandatory.
    SInvitee(const char* name, const char* address, SHORT mailService, const char* statement);
    // A mandatory invitee of the kind: the workgroup index is used for a member, the address for a
    // remote user. Null strings are empty.
    SInvitee(SHORT kind, const char* name, SHORT workgroupIndex, const char* address);

    bool IsMember() const { return kind != kInviteeRemote; }
};
