// The frame's status bar: one line of text along the bottom. Every text it shows is recorded
// (kind "status"), so transcripts and tests see what the person would read there.
#pragma once

#include <string>

#include "win/types.h"

namespace corvan {

constexpr int kStatusBarHeight = 20;

HWND CreateStatusBar(HWND frame);
// Shows the text; an empty text or a single blank clears the bar.
void ShowStatusText(HWND bar, const std::string& text);
std::string StatusTextOf(HWND bar);

}  // namespace corvan
