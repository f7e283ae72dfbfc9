/*
 * Builds the fixed-size member and capture records. Construction from parts starts from a fully
 * zeroed record and then fills single fields, so whatever is not set, the reserved bytes included,
 * stays zero. The type decides which field holds a member's name, so it must be set before Name or
 * SetName is used.
 */
#include "groupsched/data/records/wg_member.h"

#include <cstring>

#include "groupsched/data/records/fixed_text.h"
#include "groupsched/data/settings/workgroup_names.h"

// All zero also means type 0, so a fresh record counts as a user.
WGMEMBER::WGMEMBER() { std::memset(static_cast<void*>(this), 0, sizeof *this); }

WGMEMBER::WGMEMBER(const char* address, const char* name, const char* viewOnly, const char* readOnly,
                   const char* fullAccess, SHORT memberType)
    : WGMEMBER() {
    SetField(this->address, address, 255);
    // The name goes to userName whatever the type; for a resource that is the owner, and its own
    // name needs a later SetName.
    SetField(userName, name, 31);
    SetField(viewOnlyPassword, viewOnly, 15);
    SetField(readOnlyPassword, readOnly, 15);
    SetField(fullAccessPassword, fullAccess, 15);
    type = memberType;
}

WGMEMBER::WGMEMBER(const WGMEMBER* other) { std::memcpy(static_cast<void*>(this), other, sizeof *this); }

std::string WGMEMBER::Name() const { return IsResource() ? FieldText(resource.name) : FieldText(userName); }

std::string WGMEMBER::Owner() const { return FieldText(userName); }

void WGMEMBER::SetName(const char* name) {
    if (IsResource()) {
        SetField(resource.name, name, 31);
    } else {
        SetField(userName, name, 31);
    }
}

WGCAPTURE::WGCAPTURE() { std::memset(static_cast<void*>(this), 0, sizeof *this); }

WGCAPTURE::WGCAPTURE(const WGMEMBER& copied, const char* name) : WGCAPTURE() {
    member = copied;
    SetField(workgroup, name, 31);
}

WGCAPTURE::WGCAPTURE(const WGMEMBER& copied, int workgroupIndex) : WGCAPTURE() {
    member = copied;
    // The capture keeps the name the index has now, not the index itself.
    GetWorkgroupSetting(workgroupIndex, nullptr, 0, workgroup, sizeof workgroup);
}
