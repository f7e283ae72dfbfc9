// Objects the system owns (internal): stock objects, system-colour brushes, the dialog font and
// the bitmap a new memory context starts with.
#pragma once

#include "win/gdi_objects.h"

namespace layer::gdi {

HBITMAP DefaultBitmap();
// The LOGFONT of the dialog font.
LOGFONT DialogLogFont();

}  // namespace layer::gdi
