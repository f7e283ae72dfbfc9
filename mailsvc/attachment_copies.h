// The temporary copies of attachments that reading a message made.
#pragma once

#include "host/mapi.h"

#pragma GCC visibility push(hidden)

// Deletes the file of every file entry (below the file count) whose path names a file in the
// user's private temporary directory; any other path, and a file that cannot be deleted, is passed
// over.
void DeleteAttachmentCopies(const MapiMessage& message);

#pragma GCC visibility pop
