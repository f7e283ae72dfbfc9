// The module's bitmaps, drawn in code: the tool bar's strip (compose, read, forward, reply,
// delete) and the list's four status pictures (an envelope, closed while unread, open once
// read; blue for Microsoft Mail, green for cc:Mail; black is transparent).
#pragma once

#include <span>

#include "win/resources.h"

#pragma GCC visibility push(hidden)

std::span<const layer::PictureResource> MailBitmaps();

#pragma GCC visibility pop
