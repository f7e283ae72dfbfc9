// Adding to the layer's recording (internal).
#pragma once

#include "win/recorder.h"

namespace layer::record {
void Add(RecordedEvent event);
// A short event: kind, window and one text.
void Event(const std::string& kind, HWND window, const std::string& text, DWORD flags = 0, LONG_PTR value = 0);
}  // namespace layer::record
