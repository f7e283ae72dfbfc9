// The module's four icons, drawn in code: an envelope, with the window open on a teal ground, and
// both with a red mark while new mail waits.
#pragma once

#include <span>

#include "win/resources.h"

#pragma GCC visibility push(hidden)

std::span<const layer::PictureResource> MailIcons();
// The new-mail cursor (104): an arrow with a small envelope.
std::span<const layer::PictureResource> MailCursors();

#pragma GCC visibility pop
