// The layer's recording of what happened.
#include <cstdio>

#include "system/recorder_internal.h"
#include "win/layer.h"

namespace layer {
namespace {
// Collects events in one shared state and renders single events as text. Record and record::Event
// both end in record::Add, which stamps the time and hands the event to the sink if one is set,
// otherwise to the list. Recording, RecordedOf and ClearRecording work on the list alone, so they
// do not see events that a sink took.
struct RecorderState {
    std::vector<RecordedEvent> events;
    std::function<void(const RecordedEvent&)> sink;
};

// A function-local static is built on first use, so other files' static initializers can record
// before this file's have run.
RecorderState& State() {
    static RecorderState state;
    return state;
}

// Assigning a fresh state removes the sink as well as the events.
const ResetPart reset{[] { State() = RecorderState{}; }};

// Escapes line breaks, tabs and quotes so that an event stays on one transcript line.
std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c == '"') out += "\\\"";
        else out += c;
    }
    return out + "\"";
}
}  // namespace

// This is the live list: a later Add or ClearRecording can invalidate references into it.
// RecordedOf returns copies instead.
const std::vector<RecordedEvent>& Recording() { return State().events; }

std::vector<RecordedEvent> RecordedOf(const std::string& kind) {
    std::vector<RecordedEvent> out;
    for (const RecordedEvent& e : State().events)
        if (e.kind == kind) out.push_back(e);
    return out;
}

void ClearRecording() { State().events.clear(); }

std::string TranscriptLine(const RecordedEvent& e) {
    char head[64];
    // An event of kind "paint" at 1500 ms starts "[  1.500s] paint   "; a kind too long for head
    // is cut.
    std::snprintf(head, sizeof head, "[%7.3fs] %-8s", static_cast<double>(e.atMs) / 1000.0, e.kind.c_str());
    std::string line = head;
    if (e.window) {
        char hw[24];
        std::snprintf(hw, sizeof hw, " hwnd=%04X", e.window.value());
        line += hw;
    }
    if (!e.caption.empty()) line += " caption=" + Quoted(e.caption);
    if (!e.text.empty()) line += " text=" + Quoted(e.text);
    // Zero flags and a zero value are left out, so the line cannot tell them from ones never
    // given.
    if (e.flags != 0) {
        char f[24];
        std::snprintf(f, sizeof f, " flags=0x%X", e.flags);
        line += f;
    }
    if (e.value != 0) line += " value=" + std::to_string(e.value);
    return line;
}

void SetRecordingSink(std::function<void(const RecordedEvent&)> sink) { State().sink = std::move(sink); }

void Record(RecordedEvent event) { record::Add(std::move(event)); }

namespace record {
void Add(RecordedEvent event) {
    // Overwrites whatever time the caller put in the event.
    event.atMs = TickMs();
    if (State().sink) {
        State().sink(event);
        return;
    }
    State().events.push_back(std::move(event));
}

void Event(const std::string& kind, HWND window, const std::string& text, DWORD flags, LONG_PTR value) {
    RecordedEvent e;
    e.kind = kind;
    e.window = window;
    e.text = text;
    e.flags = flags;
    e.value = value;
    Add(std::move(e));
}
}  // namespace record

}  // namespace layer
