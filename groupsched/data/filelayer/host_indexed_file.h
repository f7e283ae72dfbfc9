// The module's own indexed files in the host's data set (the host notes database), opened by
// logical name: the offline logs and the outbox list.
#pragma once

#include "groupsched/data/filelayer/indexed_data_file.h"

// Opens or creates the pair (key flag 1: equal keys allowed); the caller deletes it. Null without
// a host database (data set 0 would name the files by path) and when a handle is 0.
CIndexedDataFile* OpenHostIndexedFile(const char* keyName, WORD keyLength, const char* dataName, WORD recordLength);
