// Coordinate mapping between a context's logical and device coordinates (internal).
#pragma once

#include "gdi/gdi_context.h"

namespace layer::gdi {

POINT LogicalToDevice(const DcState& s, POINT logical);
POINT DeviceToLogical(const DcState& s, POINT device);
// A logical length (pen width, font height) in device pixels along y, at least 1 when not 0.
int LengthToDevice(const DcState& s, int logical);
// A device size (text extents, font measures) in logical units.
SIZE SizeToLogical(const DcState& s, SIZE device);

}  // namespace layer::gdi
