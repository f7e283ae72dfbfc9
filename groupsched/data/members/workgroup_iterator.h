// CWORKGROUPITERATOR: a walk over the members of the site in name order (site mode, lock byte 0
// held for the iterator's life), or over one workgroup's entries in the local capture files.
// Each member is read into the one static record, whose address the walk hands out: a caller
// copies it before the next call.
#pragma once

#include "groupsched/data/filelayer/indexed_data_file.h"
#include "groupsched/data/members/member_files.h"
#include "groupsched/data/records/wg_member.h"
#include "win/windows.h"

class CWORKGROUPITERATOR {
public:
    explicit CWORKGROUPITERATOR(const char* sitePath);
    // Site mode when useSite is nonzero and the site is reachable, else capture mode.
    CWORKGROUPITERATOR(int workgroupIndex, BOOL useSite);
    ~CWORKGROUPITERATOR();
    CWORKGROUPITERATOR(const CWORKGROUPITERATOR&) = delete;
    CWORKGROUPITERATOR& operator=(const CWORKGROUPITERATOR&) = delete;

    // The first or next member, or null at the end (and when the files did not open).
    WGMEMBER* FIRSTMEMBER();
    WGMEMBER* NEXTMEMBER();

    static WGCAPTURE M_WGMEMERCAP;

private:
    void OpenSite(const char* sitePath);
    // Reads the entry the key file's cursor found; null when it is outside the prefix. With
    // repairKey, a site key that differs from its record's name is replaced by the name.
    WGMEMBER* TakeFound(LONG recordNumber, bool repairKey);

    char m_key[66] = {};
    CWGMEMBERFILES* m_files = nullptr;
    CIndexedDataFile* m_walked = nullptr;
    char m_prefix[66] = {};
    SHORT m_prefixLength = 0;
    SHORT m_siteMode = 0;
    SHORT m_workgroupIndex = -1;
    char m_workgroup[32] = {};
    LONG m_repairedRecord = 0;  // the record whose key FIRSTMEMBER moved later in the walk
};
