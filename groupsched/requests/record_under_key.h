// The find of one record among several entries of a key file under an equal key: requests that
// share a day, slot and description (or invitee) share their keys and differ in their records.
#pragma once

#include <functional>
#include <string>

#include "win/windows.h"

// The record number of the first entry whose key equals key and whose record matches; 0 when none.
LONG FindRecordUnderKey(WORD keyHandle, int keyLength, const std::string& key,
                        const std::function<bool(LONG recordNumber)>& matches);
