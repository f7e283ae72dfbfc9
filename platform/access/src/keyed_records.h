// A record and its keys as one operation over the data file and its key files.
#pragma once

#include "host/access.h"

namespace engine {

int AddKeyedRecord(WORD dataFile, LONG* recordNumber, const void* record, const ACCESSKEY* keys, int keyCount);
int RewriteKeyedRecord(WORD dataFile, LONG recordNumber, const void* record, const ACCESSKEY* oldKeys,
                       int oldKeyCount, const ACCESSKEY* newKeys, int newKeyCount);
int DeleteKeyedRecord(WORD dataFile, LONG recordNumber, const ACCESSKEY* keys, int keyCount);

}  // namespace engine
