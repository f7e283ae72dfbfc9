// What the layer saw happen, in order: message boxes with their answers, beeps, help calls, cursor
// changes, status texts, debug output, modal loops and script failures. Tests assert on it; headless
// runs write it out as their transcript instead of keeping it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "win/types.h"

namespace layer {

struct RecordedEvent {
    std::string kind;     // "box", "beep", "help", "cursor", "status", "debug", "modal", "failure", ...
    HWND window;          // the owner or window concerned, when there is one
    std::string caption;  // box caption, dialog caption, help file
    std::string text;     // box text, status text, debug text, failure description
    DWORD flags = 0;      // box flags, beep kind, help command
    LONG_PTR value = 0;   // box answer, help context, dialog result
    std::int64_t atMs = 0;  // on the layer's clock, from its start
};

const std::vector<RecordedEvent>& Recording();
// Events of one kind, in order.
std::vector<RecordedEvent> RecordedOf(const std::string& kind);
void ClearRecording();
// One transcript line per event.
std::string TranscriptLine(const RecordedEvent& event);
// Receives every event as it is recorded, in place of the recording (headless programs print
// their transcript with it and keep nothing, so that a long run does not grow).
void SetRecordingSink(std::function<void(const RecordedEvent&)> sink);
// Adds an event of a program's own (a host's status bar text, its module loading) to the
// recording, stamped with the layer's clock.
void Record(RecordedEvent event);

}  // namespace layer
