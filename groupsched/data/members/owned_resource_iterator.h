// COwnedResourceIterator: walks the resources the logged-in user owns, by the owner keys of
// wgrsrc.k1. Every workgroup names the one site, so only workgroup 0's is walked.
#pragma once

#include <string>

#include "afx/object.h"
#include "groupsched/data/members/member_files.h"
#include "groupsched/data/records/wg_member.h"

class COwnedResourceIterator : public CObject {
public:
    // lock: open the member files with their lock byte.
    explicit COwnedResourceIterator(BOOL lock);
    ~COwnedResourceIterator() override;
    COwnedResourceIterator(const COwnedResourceIterator&) = delete;
    COwnedResourceIterator& operator=(const COwnedResourceIterator&) = delete;

    // The next resource of the user, null at the end (also when the member files do not open or
    // a record cannot be read). The record stays valid until the next call.
    WGMEMBER* Next();
    // The open member files and the record number of the resource Next gave last.
    CWGMEMBERFILES* Files() const { return m_files; }
    LONG RecordNumber() const { return m_recordNumber; }

private:
    // The first owner key of the user, or the next one; false at the end of the user's keys.
    bool NextOwnerKey();

    CWGMEMBERFILES* m_files = nullptr;
    SHORT m_workgroupIndex = -1;
    SHORT m_lock;
    SHORT m_openNext = 1;
    SHORT m_done = 0;
    WGMEMBER m_member;
    char m_key[33] = {};
    char m_startKey[33] = {};
    LONG m_recordNumber = 0;
};

// Whether the user owns a resource of that name; the member files are read without their lock.
bool OwnsResource(const std::string& name);
