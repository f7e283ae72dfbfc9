// Appending to the drawing logs (internal).
#pragma once

#include "gdi/gdi_context.h"
#include "win/gdi_log.h"

namespace layer::gdi {

// Fills in the context's state and appends the record to the log of the context's target.
void AppendToLog(HDC hdc, const DeviceContext& dc, layer::DrawingRecord record);

}  // namespace layer::gdi
