// Where the demonstration program puts its window and controls, in screen pixels, and what they
// say: shared by the program and the test that drives it through the X server.
#pragma once

#include "win/types.h"

namespace x11demo {

constexpr const char* kTitle = "Layer on X";
// A frameless white window, so that screen and client coordinates differ by its origin alone.
constexpr RECT kWindow{100, 80, 520, 340};
// Controls, in the window's client coordinates.
constexpr RECT kButton{40, 40, 200, 80};
constexpr RECT kEdit{40, 110, 280, 134};
constexpr RECT kTimerText{40, 170, 280, 190};
constexpr RECT kBoxButton{220, 40, 380, 80};
constexpr RECT kBoxAnswer{40, 210, 280, 230};
constexpr int kButtonId = 101;
constexpr int kEditId = 102;
constexpr int kTimerTextId = 103;
constexpr int kBoxButtonId = 104;
constexpr int kBoxAnswerId = 105;

constexpr const char* kButtonText = "Press me";
constexpr const char* kPressedText = "Pressed once";
constexpr const char* kWaitingText = "Waiting";
constexpr const char* kTimerFiredText = "The timer fired";
constexpr unsigned kTimerMs = 300;
constexpr const char* kBoxButtonText = "Say hello";
constexpr const char* kBoxText = "Hello from the layer";
constexpr const char* kBoxAnsweredText = "The box was answered";
// The exit code when the second click ends the program (closing its window ends it with 0).
constexpr int kSecondClickExitCode = 7;

// A client point of the window on the screen.
constexpr POINT OnScreen(int x, int y) { return POINT{kWindow.left + x, kWindow.top + y}; }
constexpr POINT CentreOnScreen(const RECT& r) { return OnScreen((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

}  // namespace x11demo
