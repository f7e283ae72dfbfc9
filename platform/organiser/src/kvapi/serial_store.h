// Serial counters of a host database: one record per named type in "serials fil"; the type is
// the record's number and the record holds the next number to give.
#pragma once

#include "win/types.h"

namespace kvapi {

constexpr WORD kSerialRecordLength = 40;

// The type of the name, made on first use; 0 when the database or its file fails.
LONG SerialTypeOf(WORD db, const char* name);
// The next number of the type, from 1 up to 2^31 - 1 (after that the type is spent, never wrapping
// to 0); 0 on failure.
LONG NextSerialOf(WORD db, LONG type);
// The next number of the named type.
LONG NextSerialNamed(WORD db, const char* name);

}  // namespace kvapi
