// A copy of a global block of text, for a dialog that hands text on and keeps its own.
#pragma once

#include "win/windows.h"

// A new block of length + 1 bytes with the block's discard and share flags: the first bytes of
// the block (at most length + 1 of them, no more than it has), the rest zero. 0 when length is 0
// or below, when the block cannot be read, or when no memory can be had.
HGLOBAL CopyGlobalBlock(HGLOBAL block, LONG length);
