// LZCopy: a plain copy through the _lopen family.
#include "win/lzexpand.h"

#include "system/files/file_table.h"
#include "win/files.h"

// Checks both handles first, then copies from their current positions until a read returns 0,
// giving the bytes copied. Stopping there also keeps a zero count from _lwrite, which would
// truncate the destination.
LONG WINAPI LZCopy(HFILE source, HFILE destination) {
    if (layer::files::Find(source) == nullptr) return LZERROR_BADINHANDLE;
    if (layer::files::Find(destination) == nullptr) return LZERROR_BADOUTHANDLE;
    char chunk[8192];
    LONG copied = 0;
    for (;;) {
        const UINT got = _lread(source, chunk, sizeof chunk);
        if (got == static_cast<UINT>(HFILE_ERROR)) return LZERROR_READ;
        if (got == 0) return copied;
        if (_lwrite(destination, chunk, got) != got) return LZERROR_WRITE;
        copied += static_cast<LONG>(got);
    }
}
