// The site's request files: wgreques.fil (WGREQUEST records) with its maker index wgreqmak.k1 and
// invitee index wgreqinv.k1, under lock byte 2; the user's outbox list; removing one record.
#pragma once

#include "groupsched/data/filelayer/data_file.h"
#include "groupsched/data/filelayer/file_lock.h"
#include "groupsched/data/filelayer/indexed_data_file.h"
#include "groupsched/data/filelayer/key_file.h"
#include "groupsched/data/records/wg_request.h"
#include "win/windows.h"

class CREQUESTFILES {
public:
    // Takes lock byte 2 (waiting), then opens the three files when the lock was had.
    explicit CREQUESTFILES(const char* sitePath);
    ~CREQUESTFILES();
    CREQUESTFILES(const CREQUESTFILES&) = delete;
    CREQUESTFILES& operator=(const CREQUESTFILES&) = delete;

    CDataFile* Requests() const { return m_requests; }
    CKeyFile* MakerIndex() const { return m_makerIndex; }
    CKeyFile* InviteeIndex() const { return m_inviteeIndex; }
    BOOL IsLocked() const { return m_lock && m_lock->IsLocked(); }
    bool HandlesOpen() const;

    // Adds the record, then its maker key and its invitee key; the new record number, 0 when the
    // record could not be added.
    LONG AddRequest(const WGREQUEST& request);
    // False for a failed read and for a deleted record.
    bool ReadRequest(LONG recordNumber, WGREQUEST* request) const;
    bool RewriteRequest(LONG recordNumber, const WGREQUEST& request);
    // Deletes the record's maker key, the record and its invitee key (keys built from the record).
    void DeleteRequest(LONG recordNumber, const WGREQUEST& request);

private:
    CDataFile* m_requests = nullptr;
    CKeyFile* m_makerIndex = nullptr;
    CKeyFile* m_inviteeIndex = nullptr;
    CFileLock* m_lock = nullptr;
};

extern "C" {

// By the openers' pattern: no site, no files; a lock not had gives the busy box "Workgroup Busy,
// request file locked" and null.
CREQUESTFILES* OPENREQUESTFILES(const char* sitePath);
void CLOSEREQUESTFILES(CREQUESTFILES* files);
CREQUESTFILES* OpenRequestFilesForWorkgroup(int workgroupIndex);

// The outbox list "WGREQLST FIL"/"WGREQLST K1" in the host database; the caller deletes it.
CIndexedDataFile* OpenOutboxList();

// Removes the site record of the request (same maker, day, slot, invitee and request number) with
// its keys and memos; 1 when it was found.
SHORT DeleteRequestRecord(int workgroupIndex, const WGREQUEST* request);

}  // extern "C"

// Deletes the request's notes memo and invitee-list memo (when not -1) from the workgroup's site
// notes file; nothing when that file does not open.
void DeleteRequestMemos(int workgroupIndex, const WGREQUEST& request);
