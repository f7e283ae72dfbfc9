// Cutting the blanks and control characters off the end of a text the user typed.
#pragma once

#include <string>

#pragma GCC visibility push(hidden)

// The text without its trailing bytes from 0x01 to 0x20. Bytes are compared unsigned, so a
// trailing accented letter (0x80 to 0xFF) stays.
std::string WithoutTrailingBlanks(std::string text);

#pragma GCC visibility pop
