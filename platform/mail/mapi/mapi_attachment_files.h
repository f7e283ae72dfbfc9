// The copies of attachments that a read hands out, in a directory private to the reader:
// "mapi-<mailbox>" inside the layer's private temporary directory (see GetTempFileName), mode
// 0700. Each copy is a new file made there with O_EXCL and mode 0600.
#pragma once

#include <string>

#include "mail/message.h"
#include "mail/post_office.h"

namespace mapi {

// The directory, made when missing; empty when it cannot be made or is not the user's alone.
std::string AttachmentDirectory(const mail::User& reader);
// Writes the attachment's bytes to a new file in dir; its path, or empty on failure.
std::string WriteAttachmentCopy(const std::string& dir, const mail::Attachment& attachment);

}  // namespace mapi
