// String functions of the system API and wsprintf.
//
// Comparisons are by unsigned byte value, not by the language-dependent order of Windows;
// lstrcmpi and AnsiUpper/AnsiLower fold only the ASCII letters, as file names and profile keys
// are matched elsewhere in the layer. NULL strings count as empty.
#pragma once

#include <cstdarg>

#include "win/types.h"

int WINAPI lstrlen(LPCSTR string);
LPSTR WINAPI lstrcpy(LPSTR destination, LPCSTR source);
// Copies at most maxLength - 1 characters and a NUL; nothing when maxLength is 0 or less.
LPSTR WINAPI lstrcpyn(LPSTR destination, LPCSTR source, int maxLength);
LPSTR WINAPI lstrcat(LPSTR destination, LPCSTR source);
// Negative, 0 or positive as a sorts before, equal to or after b.
int WINAPI lstrcmp(LPCSTR a, LPCSTR b);
int WINAPI lstrcmpi(LPCSTR a, LPCSTR b);
// Convert a string in place; return it.
LPSTR WINAPI AnsiUpper(LPSTR string);
LPSTR WINAPI AnsiLower(LPSTR string);

// wsprintf: %[-][0][width][.precision][l]type with type d, i, u, x, X, c, s or %%. 'l' marks a
// 32-bit LONG or DWORD argument; as int is 32 bits here both forms read an int or unsigned
// (never a 64-bit long). Precision is the most characters of a string and the fewest digits of
// a number. A NULL string prints "(null)"; an unknown type prints its character. The output,
// NUL included, is cut at 1024 bytes; the result is the number of characters written.
constexpr int kWsprintfLimit = 1024;
int wsprintf(LPSTR output, LPCSTR format, ...);
int WINAPI wvsprintf(LPSTR output, LPCSTR format, va_list arguments);

// value x numerator / denominator in 64 bits, rounded to the nearest; -1 when the denominator is 0
// or the result does not fit an int.
int WINAPI MulDiv(int value, int numerator, int denominator);
