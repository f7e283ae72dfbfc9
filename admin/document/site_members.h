// The members of a site as the administration lists need them, read in one walk so that no
// member-file lock is held while the membership file is asked about them.
#pragma once

#include <string>
#include <vector>

#include "win/windows.h"

struct SiteMember {
    std::string name;   // the user name of a user, the resource name of a resource
    SHORT type;         // kMemberUser or kMemberResource
    std::string owner;  // a resource's owner (the user name field)
};

// Every member in the member index order; empty when the member files do not open.
std::vector<SiteMember> ReadSiteMembers(const std::string& sitePath);
// True when the site's member files open (with their lock).
bool MemberFilesOpen(const std::string& sitePath);
