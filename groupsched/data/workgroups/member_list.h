// CWGMEMBERLIST: the site's workgroup membership file WGMEMLST.FIL with its two key files,
// WGMEMLST.K1 by (workgroup, member) and WGMEMLST.K2 by (member, workgroup). A workgroup's own
// record carries 31 blanks as its member, so it sorts before every member of the workgroup.
//
// Every method gives 1 for success or found and 0 otherwise, and 0 at once when the files did
// not open or the lock asked for was not had. Name buffers hold at least 32 bytes.
#pragma once

#include <string>
#include <vector>

#include "groupsched/data/filelayer/data_file.h"
#include "groupsched/data/filelayer/file_lock.h"
#include "groupsched/data/filelayer/key_file.h"
#include "win/windows.h"

class CWGMEMBERLIST {
public:
    // With lock nonzero, first holds lock byte 5 (waiting); then opens or creates the files.
    CWGMEMBERLIST(const char* sitePath, BOOL lock);
    // Lets go of the lock, then closes the data file and both key files.
    ~CWGMEMBERLIST();
    CWGMEMBERLIST(const CWGMEMBERLIST&) = delete;
    CWGMEMBERLIST& operator=(const CWGMEMBERLIST&) = delete;

    BOOL IsOk() const { return m_ok; }

    // 0 when the workgroup exists already.
    BOOL ADDWORKGROUPNAME(const char* workgroup);
    BOOL DOESWORKGROUPEXIST(const char* workgroup);
    BOOL ISMEMBERASSIGNED(const char* member, const char* workgroup);
    // Only to a workgroup that exists, and once.
    BOOL ASSIGNMEMBERTOWORKGROUP(const char* member, const char* workgroup);
    BOOL UNASSIGNMEMBERFROMWORKGROUP(const char* member, const char* workgroup);
    // The workgroups of a member (all of the site's for null) in name order; the next one after
    // the name in the buffer.
    BOOL GETFIRSTWORKGROUPNAME(char* workgroup, const char* member);
    BOOL GETNEXTWORKGROUPNAME(char* workgroup, const char* member);
    // The members of a workgroup in name order; the next one after the name in the buffer.
    BOOL GETFIRSTWORKGROUPMEMBERNAME(const char* workgroup, char* member);
    BOOL GETNEXTWORKGROUPMEMBERNAME(const char* workgroup, char* member);
    // 0 when the new name equals the old or is taken already: nothing changes then.
    BOOL CHANGEWORKGROUPNAME(const char* oldName, const char* newName);
    // Removes the workgroup and every assignment to it; stops at the first delete that fails.
    BOOL DELETEWORKGROUPNAME(const char* workgroup);
    BOOL CHANGEMEMBERNAMEASSIGNMENTS(const char* oldName, const char* newName);

protected:
    BOOL ADDRECORD(const char* workgroup, const char* member);
    BOOL DELETERECORD(const char* workgroup, const char* member);
    BOOL ADDINDEX(const char* workgroup, const char* member, LONG recordNumber);

private:
    // The record of the key's entry, read into out: true when it is live.
    bool ReadLive(LONG recordNumber, struct SWGMEMBERLISTRECORD* out);
    // Exact find of the key in the key file; true with the record read.
    bool FindRecord(WORD keyFile, const std::string& key, struct SWGMEMBERLISTRECORD* out);
    // The entry after the key file's cursor when its first 31 characters are the walk part.
    bool NextInWalk(WORD keyFile, const std::string& walkPart, struct SWGMEMBERLISTRECORD* out);
    std::vector<std::string> WorkgroupsOf(const char* member);

    CFileLock* m_lock = nullptr;
    CDataFile* m_data = nullptr;
    CKeyFile* m_byWorkgroup = nullptr;
    CKeyFile* m_byMember = nullptr;
    BOOL m_ok = FALSE;
};
