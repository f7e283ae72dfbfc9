// The status bar: a static control along the bottom of the frame.
#include "status_bar.h"

#include <vector>

#include "win/windows.h"

namespace corvan {

HWND CreateStatusBar(HWND frame) {
    return CreateWindow("static", "", WS_CHILD | WS_VISIBLE | WS_BORDER | SS_LEFT, 0, 0, 0, kStatusBarHeight, frame,
                        HMENU(), GetModuleHandle(nullptr), nullptr);
}

void ShowStatusText(HWND bar, const std::string& text) {
    const std::string shown = text == " " ? "" : text;
    SetWindowText(bar, shown.c_str());
    layer::RecordedEvent event;
    event.kind = "status";
    event.window = bar;
    event.text = shown;
    layer::Record(std::move(event));
}

std::string StatusTextOf(HWND bar) {
    std::vector<char> text(static_cast<std::size_t>(GetWindowTextLength(bar)) + 1);
    GetWindowText(bar, text.data(), static_cast<int>(text.size()));
    return text.data();
}

}  // namespace corvan
