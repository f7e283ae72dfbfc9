// The pictures of EMAIL's bitmap buttons, drawn in code: a 16-colour button face with a small
// picture above the caption, in the four looks a bitmap button asks for (up, down, focused,
// disabled), 56 by 40 pixels.
#pragma once

#include <array>
#include <vector>

#include "win/types.h"

#pragma GCC visibility push(hidden)

constexpr int kButtonPictureWidth = 56;
constexpr int kButtonPictureHeight = 40;
constexpr int kPictogramWidth = 16;
constexpr int kPictogramHeight = 12;

// A small picture as rows of characters, one a pixel: '.' is the face; 'k' black, 'w' white,
// 'g' dark grey, 'r' red, 'b' dark blue, 'y' yellow, 'n' dark green.
using Pictogram = std::array<const char*, kPictogramHeight>;

enum class ButtonLook { Up, Down, Focused, Disabled };

// A 4-bit device-independent bitmap (header, 16-entry colour table, rows) of the button: the
// pictogram, and below it the caption without its '&' and trailing dots, its mnemonic underlined.
std::vector<BYTE> DrawButtonPicture(const Pictogram& pictogram, const char* caption, ButtonLook look);

#pragma GCC visibility pop
