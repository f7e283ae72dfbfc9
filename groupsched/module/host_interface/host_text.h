// Text handed to the host in its own buffers.
#pragma once

#include "win/types.h"

// Copies at most size - 1 characters and a NUL; a null buffer or a size of 0 or less gets nothing.
// The number of characters copied.
SHORT CopyTextToHost(const char* text, LPSTR buffer, SHORT size);
// The module's string id into the buffer, as above; 0 for an id without a string.
SHORT CopyStringToHost(UINT id, LPSTR buffer, SHORT size);
