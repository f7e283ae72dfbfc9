// The site's appointment files wgappt.fil and wgappt.k1 (lock byte 1) and its notes file
// wgmemo.fil (lock byte 3), opened for one operation at a time.
#pragma once

#include "groupsched/data/filelayer/locking_indexed_data_file.h"
#include "groupsched/data/filelayer/locking_memo_file.h"
#include "win/windows.h"

extern "C" {

// By the openers' pattern, lock byte 1 taken (waiting).
CLOCKINGINDEXEDDATAFILE* OPENAPPOINTMENTFILES(const char* sitePath);
void CLOSEAPPOINTMENTFILES(CLOCKINGINDEXEDDATAFILE* files);
CLOCKINGINDEXEDDATAFILE* OpenAppointmentFilesForWorkgroup(int workgroupIndex);

// wgmemo.fil with lock byte 3 held; null without a site, when the file does not open, and when
// the lock is not had (after the busy box).
CLockingMemoFile* OpenMemoFile(const char* sitePath);
CLockingMemoFile* OpenMemoFileForWorkgroup(int workgroupIndex);

}  // extern "C"
