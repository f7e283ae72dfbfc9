// WGMEMBER, one user or resource of the site (the record of wgmember.fil), and WGCAPTURE, a
// member with the workgroup it was captured for (the record of the local wgcapt.fil).
#pragma once

#include <cstddef>
#include <string>

#include "win/windows.h"

constexpr SHORT kMemberUser = 0;
constexpr SHORT kMemberResource = 1;

#pragma pack(push, 1)

struct WGMEMBER {
    LONG state;
    SHORT type;                  // kMemberUser or kMemberResource
    char userName[32];           // user: his name; resource: its owner's name
    char address[256];           // user: mail address
    SHORT reserved294;
    SHORT newRequests;           // 1 while requests wait for the member
    char viewOnlyPassword[16];
    char readOnlyPassword[16];
    char fullAccessPassword[16];
    char loginPassword[16];      // user only
    union {
        struct {
            char title[16];
            char phone[16];
            char location[16];
            BYTE reserved[144];
        } user;
        struct {
            char name[32];
            char resourceType[32];
            BYTE reserved[128];
        } resource;
    };

    WGMEMBER();
    WGMEMBER(const char* address, const char* name, const char* viewOnly, const char* readOnly,
             const char* fullAccess, SHORT type);
    explicit WGMEMBER(const WGMEMBER* other);

    bool IsResource() const { return type != kMemberUser; }
    // The member's name: the user name for a user, the resource name otherwise.
    std::string Name() const;
    // The owner's user name, as wgrsrc.k1 keys a resource.
    std::string Owner() const;
    // Sets the name where the type keeps it.
    void SetName(const char* name);
};

struct WGCAPTURE {
    WGMEMBER member;
    char workgroup[32];
    BYTE reserved[16];

    WGCAPTURE();
    // The workgroup name is WORKGROUPNAME#index of the settings.
    WGCAPTURE(const WGMEMBER& member, int workgroupIndex);
    WGCAPTURE(const WGMEMBER& member, const char* workgroup);
};

#pragma pack(pop)

static_assert(sizeof(WGMEMBER) == 554);
static_assert(offsetof(WGMEMBER, type) == 4 && offsetof(WGMEMBER, userName) == 6 &&
              offsetof(WGMEMBER, address) == 38 && offsetof(WGMEMBER, reserved294) == 294 &&
              offsetof(WGMEMBER, newRequests) == 296 && offsetof(WGMEMBER, viewOnlyPassword) == 298 &&
              offsetof(WGMEMBER, readOnlyPassword) == 314 && offsetof(WGMEMBER, fullAccessPassword) == 330 &&
              offsetof(WGMEMBER, loginPassword) == 346 && offsetof(WGMEMBER, user.title) == 362 &&
              offsetof(WGMEMBER, user.phone) == 378 && offsetof(WGMEMBER, user.location) == 394 &&
              offsetof(WGMEMBER, user.reserved) == 410 && offsetof(WGMEMBER, resource.name) == 362 &&
              offsetof(WGMEMBER, resource.resourceType) == 394 && offsetof(WGMEMBER, resource.reserved) == 426);
static_assert(sizeof(WGCAPTURE) == 602);
static_assert(offsetof(WGCAPTURE, workgroup) == 554 && offsetof(WGCAPTURE, reserved) == 586);
