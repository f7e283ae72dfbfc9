// Synthesized user input: what a person's mouse and keyboard would produce. The scripted user
// drives windows through these; they queue real input messages that the queue routes on retrieval
// (a click lands on the window under the point; a disabled window gets nothing).
#pragma once

#include <string>

#include "win/types.h"

namespace layer::input {

enum class Button { Left, Right };

void MouseMove(POINT screen);
void MouseDown(POINT screen, Button button = Button::Left);
void MouseUp(POINT screen, Button button = Button::Left);
// Down and up; a double click is two clicks close together (the second down becomes a
// double-click message for classes with CS_DBLCLKS).
void Click(POINT screen, Button button = Button::Left);
void DoubleClick(POINT screen);

void KeyDown(UINT virtualKey);
void KeyUp(UINT virtualKey);
// Down and up of one key.
void PressKey(UINT virtualKey);
// The keys a person presses to type the text (shift for capitals and shifted symbols).
void Type(const std::string& text);

// The screen point at the centre of a window, and at a point of its client area.
POINT CentreOf(HWND hwnd);
POINT ClientPointOnScreen(HWND hwnd, POINT client);

}  // namespace layer::input
