// What the VIM service keeps in an enumeration reference: the 8-byte position in the message
// container at bytes 2-9, the 8-byte reference of the message found at bytes 10-17.
#pragma once

#include "host/vim.h"
#include "mailsvc/email.h"

#pragma GCC visibility push(hidden)

inline VimKey* PositionOf(EmlEnumRef* ref) { return reinterpret_cast<VimKey*>(ref->position); }
inline VimKey* ReferenceOf(EmlEnumRef* ref) { return reinterpret_cast<VimKey*>(ref->position + sizeof(VimKey)); }

#pragma GCC visibility pop
