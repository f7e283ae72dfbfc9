// LZCopy of the expanding-copy library, as a plain copy: no file here is compressed, so the bytes
// go over unchanged (a file that happens to begin with the compressed files' signature included).
#pragma once

#include "win/types.h"

constexpr LONG LZERROR_BADINHANDLE = -1;
constexpr LONG LZERROR_BADOUTHANDLE = -2;
constexpr LONG LZERROR_READ = -3;
constexpr LONG LZERROR_WRITE = -4;

// Copies from the source's position to its end into the destination at its position: the number
// of bytes copied, or an LZERROR_ code. Both handles are the _lopen family's.
LONG WINAPI LZCopy(HFILE source, HFILE destination);
