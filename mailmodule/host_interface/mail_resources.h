// The module's resource table: strings, menu 136, icons, cursor, bitmaps and dialog templates.
#pragma once

#include "win/resources.h"

#pragma GCC visibility push(hidden)

const layer::ResourceTable& MailResources();

#pragma GCC visibility pop
