// Saving one attachment of a message into a directory the user chose.
#pragma once

#include <string>

#include "afx/afxwin.h"

#pragma GCC visibility push(hidden)

// The name a file is saved under: the sender's name without any directory part and without
// control characters; when nothing usable is left ("", "." or ".."), the base name of the
// temporary copy instead. So a saved file always lands in the chosen directory.
std::string SafeAttachmentName(const std::string& shownName, const std::string& copyPath);

// Copies the attachment's temporary copy into the directory under its safe name. An existing file
// is overwritten only when the user says so; a copy that fails shows "Error saving file.". FALSE
// when nothing was saved. Boxes are owned by owner.
BOOL SaveAttachment(const std::string& copyPath, const std::string& shownName, const std::string& directory,
                    CWnd* owner);

#pragma GCC visibility pop
