// Test support: lets the layer deliver everything waiting, as a program's message loop would.
#pragma once

// Retrieves and dispatches (with TranslateMessage) every message waiting: posted messages,
// input and paints, and timers already due. A WM_QUIT stays queued for the caller's own loop.
namespace testsupport {
void PumpMessages();
}  // namespace testsupport
