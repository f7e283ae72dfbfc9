// The capture files in the module's local directory: wgcapt.fil (WGCAPTURE records) and
// wgcapt.k1 ("%-32s%-32s" of workgroup and member), read without a lock. Nothing in the system
// writes them; the readers find what is there.
#pragma once

#include "groupsched/data/filelayer/indexed_data_file.h"
#include "groupsched/data/records/wg_member.h"

// The capture files' object (its handles 0 when they did not open); the caller deletes it.
CIndexedDataFile* OpenCaptureFiles();
// The captured member after the one named in *member within the workgroup of the index (the
// first of the workgroup for an empty name); its first 554 bytes into *member. 1 when found.
BOOL NextCapturedMember(int workgroupIndex, WGMEMBER* member);
