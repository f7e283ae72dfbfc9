// The status bar: a static control along the bottom of the frame.
#include "status_bar.h"

#include <vector>

#include "host_days.h"

#include "win/windows.h"

namespace corvan {

namespace {

HWND CreatePane(HWND frame, DWORD alignment) {
    return CreateWindow("static", "", WS_CHILD | WS_VISIBLE | WS_BORDER | alignment, 0, 0, 0, kStatusBarHeight, frame,
                        HMENU(), GetModuleHandle(nullptr), nullptr);
}

void ShowRecorded(HWND pane, const char* kind, const std::string& text) {
    SetWindowText(pane, text.c_str());
    layer::RecordedEvent event;
    event.kind = kind;
    event.window = pane;
    event.text = text;
    layer::Record(std::move(event));
}

}  // namespace

HWND CreateStatusBar(HWND frame) { return CreatePane(frame, SS_LEFT); }

void ShowStatusText(HWND bar, const std::string& text) { ShowRecorded(bar, "status", text == " " ? "" : text); }

HWND CreateDatePane(HWND frame) { return CreatePane(frame, SS_CENTER); }

void ShowDate(HWND pane, LONG day) { ShowRecorded(pane, "date", DayCaption(day)); }

std::string StatusTextOf(HWND bar) {
    std::vector<char> text(static_cast<std::size_t>(GetWindowTextLength(bar)) + 1);
    GetWindowText(bar, text.data(), static_cast<int>(text.size()));
    return text.data();
}

}  // namespace corvan
