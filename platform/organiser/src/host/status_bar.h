// The frame's status bar: one line of text along the bottom. Every text it shows is recorded
// (kind "status"), so transcripts and tests see what the person would read there.
#pragma once

#include <string>

#include "win/types.h"

namespace corvan {

constexpr int kStatusBarHeight = 20;
// The date pane at the right end of the bar, showing the host's current day.
constexpr int kDatePaneWidth = 120;

HWND CreateStatusBar(HWND frame);
// Shows the text; an empty text or a single blank clears the bar.
void ShowStatusText(HWND bar, const std::string& text);
std::string StatusTextOf(HWND bar);

HWND CreateDatePane(HWND frame);
// Shows the day (recorded, kind "date").
void ShowDate(HWND pane, LONG day);

}  // namespace corvan
